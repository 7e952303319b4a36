#include "board/model/bubble_global.h"

#include "assets/asset_bundle_manager.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/pack/ascii.h"

namespace {

bool IsValidLevel(int number) {
    const int count = BubbleGlobal::mPackage.GetCount();
    return count == 0 ? number == 0 : number >= 1 && number <= count;
}

bool IsValidPackage(std::string name) {
    BubbleGlobal::PreparePackage();
    return Ostrel::AssetBundleManager::Exists(BubbleGlobal::AssetNameOf(name));
}

auto SetterOf(int& field) {
    return [&field](int value) { field = value; };
}

}  // namespace

void BubbleGlobal::PreparePackage() {
    if (m_dir_package.empty()) m_dir_package = DEFAULT_FOLDER;
}

std::string BubbleGlobal::AssetNameOf(std::string_view packageName) {
    return ToLowerAscii(m_dir_package + std::string(packageName) + "_package");
}

void BubbleGlobal::LoadPackage(const std::string& packageName) {
    const auto text = Ostrel::AssetBundleManager::ABLoadText(AssetNameOf(packageName), ".json");
    SetPackage(packageName, text ? BubbleData::Json::Deserialize(*text) : BubbleData::Levels());
    sPackageLoaded = true;
}

void BubbleGlobal::SetPackage(std::string packageName, BubbleData::Levels levels) {
    int num = 0;
    for (const auto& level : levels) level->num = num++;
    mPackage.levels = std::move(levels);
    mPackageName = std::move(packageName);
}

bool BubbleGlobal::IsSameBubble(const BubbleData::BubblePtr& left, const BubbleData::BubblePtr& right) {
    return left && right && left->t == right->t && left->c == right->c;
}

void BubbleGlobal::Register() {
    Lua::RgsM("BubbleGlobal")
        .FunctionX("GetPackageName", [] { return mPackageName; })
        .FunctionX("IsValidLevel", IsValidLevel)
        .FunctionX("IsValidPackage", IsValidPackage)
        .FunctionX("CreatePackage", PreparePackage)
        .FunctionX("LoadPackage",
                   [](std::string name) {
                       PreparePackage();
                       LoadPackage(name);
                   })
        .FunctionX("SetBombItemCount", SetterOf(BombItemCount))
        .FunctionX("SetRocketItemCount", SetterOf(RocketItemCount))
        .FunctionX("SetRainbowItemCount", SetterOf(RainbowItemCount))
        .FunctionX("SetSilverKeyNum", SetterOf(SilverKeyCount))
        .FunctionX("SetGameLevelIndex", SetterOf(LevelIndex));
}
