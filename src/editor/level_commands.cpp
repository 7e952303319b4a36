#include "board/model/bubble_global.h"
#include "editor/bubble_creator_scene.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/system/application.h"
#include "widgets/controls/ui_input.h"

namespace {

// Null when the package has no level of that number.
BubbleData::LevelPtr PackageLevel(int number) {
    if (number < 1 || !BubbleGlobal::mPackage.IsValidLevel(number - 1)) return nullptr;
    return BubbleGlobal::GetLevels()[static_cast<std::size_t>(number - 1)];
}

void CopyLevel(int number) {
    if (const auto level = PackageLevel(number)) BubbleCreator::CopyToJsonInfo(level);
}

void CopyRandomLevel() {
    if (const auto scene = BubbleCreatorScene::main()) BubbleCreator::CopyToJsonInfo(scene->ConvertToLevel(true));
}

// The number of the first level that cannot be played, and why; no reason when every level can be played.
std::pair<int, std::optional<std::string>> FirstFault() {
    for (int number = 1; const BubbleData::LevelPtr& level : BubbleGlobal::GetLevels()) {
        if (auto fault = BubbleData::FaultOf(*level)) return {number, std::move(fault)};
        ++number;
    }
    return {0, std::nullopt};
}

// The level's height in rows, where the board shows only some of them; else 0.
int HeightAbove(const BubbleData::LEVEL& level) {
    int height = 0;
    for (const auto* layer : {&level.bubbles, &level.covers, &level.creators}) {
        for (const BubbleData::Bubble& record : *layer) height = std::max(height, record.y + 1);
    }
    return height > BubbleCreator::ROWS ? height : 0;
}

bool HasEdits() {
    const auto scene = BubbleCreatorScene::main();
    return scene && scene->IsModified();
}

// A function for scripts that does nothing while no editor is open.
template <class... Arguments>
auto OnOpenEditor(void (BubbleCreatorScene::*command)(Arguments...)) {
    return [command](Arguments... arguments) {
        if (const auto scene = BubbleCreatorScene::main()) (*scene.*command)(arguments...);
    };
}

}  // namespace

void BubbleCreatorScene::Register() {
    Lua::RgsM(libName)
        .FunctionX("LoadLevelDraw", OnOpenEditor(&BubbleCreatorScene::OnClickLoadLevelDraw))
        .FunctionX("PlayGame", OnOpenEditor(&BubbleCreatorScene::PlayGame))
        .FunctionX("SaveLevel", OnOpenEditor(&BubbleCreatorScene::SaveLevel))
        .FunctionX("CheckLevel", OnOpenEditor(&BubbleCreatorScene::CheckLevel))
        .FunctionX("CopyLevel", CopyLevel)
        .FunctionX("PasteLevel", OnOpenEditor(&BubbleCreatorScene::PasteLevel))
        .FunctionX("CopyRandomLevel", CopyRandomLevel)
        .FunctionX("IsModified", HasEdits)
        .FunctionX("IsFileChanged", BubbleCreator::IsFileChanged)
        .FunctionX("ReadPackage", [] { BubbleGlobal::LoadPackageToMend(BubbleGlobal::mPackageName); });
}

void BubbleCreatorScene::Init() {
    mCreator.Init();
    conditions.Init();
}

// Whoever loaded it, the screen learns which level is open, and what the designer should know of it.
void BubbleCreatorScene::LoadLevelDraw(BubbleData::LevelPtr data) {
    mLevel = std::move(data);
    mCreator.Init();
    mIsUpdateMouseEvent = true;
    mCreator.LoadLevel(*mLevel);
    conditions.ReadFrom(*mLevel);
    ShowConditions();
    ShowBrush();
    EventBus::Raise("ZANDROVE_CREATELEVEL_LOAD",
                    {mLevel->num + 1, BubbleData::FaultOf(*mLevel).value_or(""), HeightAbove(*mLevel)});
}

// Only the levels of a package that its file holds, so that nothing else is saved over that file. Where the game
// plays the installed levels in place of a file with a level that cannot be played, the editor opens the file's own
// levels, so that the designer can mend that one.
void BubbleCreatorScene::OnClickLoadLevelDraw(int number) {
    if (BubbleGlobal::IsStandIn()) BubbleGlobal::LoadPackageToMend(BubbleGlobal::mPackageName);
    BubbleCreator::RequirePackage();
    if (const auto level = PackageLevel(number)) {
        LoadLevelDraw(level);
    } else {
        OnClickNewLevel();
    }
    mUnmodified = *ConvertToLevel(false);
}

// The new level takes its moves and star scores from the inputs as they stand.
void BubbleCreatorScene::OnClickNewLevel() {
    BubbleCreator::RequirePackage();
    Init();
    const BubbleData::LevelPtr level = ConvertToLevel(false);
    BubbleCreator::Save(level, BubbleCreator::APPEND, false);
    LoadLevelDraw(level);
}

void BubbleCreatorScene::SaveLevel(int number) {
    // Before the first level the board is blank, and must not take a level's place.
    if (!mLevel) throw std::runtime_error("no level is loaded");
    const BubbleData::LevelPtr level = ConvertToLevel(false);
    const BubbleData::LEVEL unnumbered = *level;
    BubbleCreator::Save(level, std::max(number, 0) - 1, true);
    mUnmodified = unnumbered;
}

void BubbleCreatorScene::CheckLevel(int number) {
    if (!mLevel) throw std::runtime_error("no level is loaded");
    BubbleCreator::RequirePlayable(*ConvertToLevel(false), number);
}

void BubbleCreatorScene::PasteLevel() {
    const BubbleData::LevelPtr pasted = BubbleCreator::ReadFromJsonInfo();
    if (!pasted) return;
    // A pasted level takes the open level's number: it stands in for that level, which PlayGame goes on naming.
    if (mLevel) pasted->num = mLevel->num;
    LoadLevelDraw(pasted);
}

// The game would play the installed levels in place of a package with a level that cannot be played.
void BubbleCreatorScene::PlayGame() {
    if (!mLevel) return;
    if (const auto [number, fault] = FirstFault(); fault) {
        throw std::runtime_error(number == mLevel->num + 1
                                     ? Format("Level {0} cannot be played: {1}", number, *fault)
                                     : Format("Level {0} cannot be played: {1}; until it can, the game plays the "
                                              "installed levels in place of this package",
                                              number, *fault));
    }
    mIsUpdateMouseEvent = false;
    EventBus::Raise("ZANDROVE_CREATELEVEL_TEST", {mLevel->num + 1});
}

// The game must not be left with levels that it cannot play.
void BubbleCreatorScene::OnDestroy() {
    if (FirstFault().second) BubbleGlobal::Unload();
    // Without an editor, nothing keeps the window open to ask, and a long call hears the close again.
    if (sMain == this) Application::SetCloseHandler({});
}

bool BubbleCreatorScene::IsModified() {
    try {
        return mLevel && *ConvertToLevel(false) != mUnmodified;
    } catch (const FormatError&) {
        return true;
    }
}

BubbleData::LevelPtr BubbleCreatorScene::ConvertToLevel(bool isRandomLevel) {
    conditions.move = mRemainValue ? ParseInt(mRemainValue->value()) : EditBoardConditions::DEFAULT_MOVES;
    for (std::size_t star = 0; star < mStarGain.size(); ++star) {
        if (mStarGain[star]) conditions.starCount[star] = ParseInt(mStarGain[star]->value());
    }
    const auto level = std::make_shared<BubbleData::LEVEL>();
    conditions.WriteTo(*level);
    level->bubbles = isRandomLevel ? mCreator.GetColorMakeBubbles(conditions.color) : mCreator.GetBubbles();
    level->covers = mCreator.GetCovers();
    level->creators = mCreator.GetCreators();
    return level;
}
