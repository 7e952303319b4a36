#include "board/model/bubble_global.h"
#include "editor/bubble_creator_scene.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "lua_core/lua_rgs_helper.h"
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
        .FunctionX("CopyLevel", CopyLevel)
        .FunctionX("PasteLevel", OnOpenEditor(&BubbleCreatorScene::PasteLevel))
        .FunctionX("CopyRandomLevel", CopyRandomLevel)
        .FunctionX("IsModified", HasEdits)
        .FunctionX("IsFileChanged", BubbleCreator::IsFileChanged);
}

void BubbleCreatorScene::Init() {
    mCreator.Init();
    conditions.Init();
}

void BubbleCreatorScene::LoadLevelDraw(BubbleData::LevelPtr data) {
    mLevel = std::move(data);
    mCreator.Init();
    mIsUpdateMouseEvent = true;
    mCreator.LoadLevel(*mLevel);
    conditions.ReadFrom(*mLevel);
    ShowConditions();
    ShowBrush();
}

// Only the levels of a package that its file holds, so that nothing else is saved over that file.
void BubbleCreatorScene::OnClickLoadLevelDraw(int number) {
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

void BubbleCreatorScene::PasteLevel() {
    const BubbleData::LevelPtr pasted = BubbleCreator::ReadFromJsonInfo();
    if (!pasted) return;
    // A pasted level takes the open level's number: it stands in for that level, which PlayGame goes on naming.
    if (mLevel) pasted->num = mLevel->num;
    LoadLevelDraw(pasted);
}

void BubbleCreatorScene::PlayGame() {
    if (!mLevel) return;
    mIsUpdateMouseEvent = false;
    EventBus::Raise("ZANDROVE_CREATELEVEL_TEST", {mLevel->num + 1});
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
