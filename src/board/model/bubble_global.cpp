/*
 * Keeps the level package that the game is playing or editing, and opens it to Lua. A package name
 * becomes an asset name, the text found there is parsed, and SetPackage stores the levels. Both
 * loaders parse into a local list first, so when one throws, the former package and its flags stay
 * as they were. PreparePackage has to run before a name is built, since AssetNameOf uses the
 * folder as it stands; the loaders leave that to their caller.
 */
#include "board/model/bubble_global.h"

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/pack/ascii.h"

namespace {

// Numbers from Lua start at 1, unlike the index that PACKAGE::IsValidLevel takes: with 20 levels,
// 1 to 20 are valid. With no levels, only 0 is.
bool IsValidLevel(int number) {
    const int count = BubbleGlobal::mPackage.GetCount();
    return count == 0 ? number == 0 : number >= 1 && number <= count;
}

bool IsValidPackage(std::string name) {
    BubbleGlobal::PreparePackage();
    return Ostrel::AssetBundleManager::Exists(BubbleGlobal::AssetNameOf(name));
}

// The setter keeps a reference, so the field has to outlive the registered function.
auto SetterOf(int& field) {
    return [&field](int value) { field = value; };
}

}  // namespace

void BubbleGlobal::PreparePackage() {
    // A folder that is already set stays.
    if (m_dir_package.empty()) m_dir_package = DEFAULT_FOLDER;
}

std::string BubbleGlobal::AssetNameOf(std::string_view packageName) {
    // The folder is lowered along with the name, so names that differ only in case lead to the
    // same asset.
    return ToLowerAscii(m_dir_package + std::string(packageName) + "_package");
}

// A developer's file or an update that cannot be played gives way to the installed package.
void BubbleGlobal::LoadPackage(const std::string& packageName) {
    using Ostrel::AssetBundleManager;
    const std::string name = AssetNameOf(packageName);
    const auto levelsOf = [](const std::optional<std::string>& text) {
        // No text at all gives an empty package rather than an error.
        return text ? BubbleData::Json::Deserialize(*text) : BubbleData::Levels();
    };
    const std::optional<std::string> text = AssetBundleManager::ABLoadText(name, ".json");
    BubbleData::Levels levels;
    bool isWhole = true;
    try {
        levels = levelsOf(text);
    } catch (const std::exception& failure) {
        const std::string source = AssetBundleManager::ABSourceOf(name, ".json");
        const std::optional<std::string> installed = AssetBundleManager::LoadInstalledText(name);
        // If the installed text is the very one that failed, parsing it again would fail the same
        // way, so the error goes to the caller.
        if (!installed || installed == text) throw std::runtime_error(source + ": " + failure.what());
        FWDebugUtil::LogError("{0} cannot be played, so the installed levels are: {1}", source, failure.what());
        // This can throw as well, in which case SetPackage is not reached.
        levels = levelsOf(installed);
        isWhole = false;
    }
    SetPackage(packageName, std::move(levels));
    sPackageLoaded = isWhole;
    sStandIn = !isWhole;
}

void BubbleGlobal::LoadPackageToMend(const std::string& packageName) {
    using Ostrel::AssetBundleManager;
    const std::string name = AssetNameOf(packageName);
    const std::optional<std::string> text = AssetBundleManager::ABLoadText(name, ".json");
    BubbleData::Levels levels;
    try {
        // Levels with unplayable values are accepted here, but broken JSON still throws. There is
        // no fallback to the installed package.
        if (text) levels = BubbleData::Json::Deserialize(*text, false);
    } catch (const std::exception& failure) {
        throw std::runtime_error(AssetBundleManager::ABSourceOf(name, ".json") + ": " + failure.what());
    }
    SetPackage(packageName, std::move(levels));
    sPackageLoaded = true;
    sStandIn = false;
}

void BubbleGlobal::Unload() {
    // The package name is kept; only the levels and the flags are reset.
    mPackage = {};
    sPackageLoaded = sStandIn = false;
}

void BubbleGlobal::SetPackage(std::string packageName, BubbleData::Levels levels) {
    int num = 0;
    // Positions replace whatever numbers the file held, so num always matches the index in
    // mPackage.
    for (const auto& level : levels) level->num = num++;
    mPackage.levels = std::move(levels);
    mPackageName = std::move(packageName);
}

bool BubbleGlobal::IsSameBubble(const BubbleData::BubblePtr& left, const BubbleData::BubblePtr& right) {
    // The position is ignored, and a null matches nothing, not even another null.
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
                       // LoadPackage does not set the folder itself, so a script that loads first
                       // would otherwise look in an empty one.
                       PreparePackage();
                       LoadPackage(name);
                   })
        .FunctionX("SetBombItemCount", SetterOf(BombItemCount))
        .FunctionX("SetRocketItemCount", SetterOf(RocketItemCount))
        .FunctionX("SetRainbowItemCount", SetterOf(RainbowItemCount))
        .FunctionX("SetSilverKeyNum", SetterOf(SilverKeyCount))
        .FunctionX("SetGameLevelIndex", SetterOf(LevelIndex));
}
