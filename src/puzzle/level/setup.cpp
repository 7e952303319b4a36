// Loading a level, and doing away with the one before it.
#include "board/model/bubble_global.h"
#include "board/widget/looks.h"
#include "data/game_define.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/format.h"
#include "platform/engine/draw/renderer.h"
#include "platform/tween/tween.h"
#include "puzzle/bubble_puzzle.h"

namespace {

using BubbleData::Bubble;

// Replaces the current level with another. LoadLevel first abandons the old one, then works out
// the highest row, which fixes how level rows map to board rows, and then resets the counters and
// the board's objects in Init. The bubbles themselves are made a frame later in CoGenerateBoard.
// The height and the placing share one row test, so a record outside the range neither raises the
// board nor gets onto it.
bool HasUsableRow(const Bubble& record) {
    return record.y >= -CrossBoard::MAX_ROW && record.y <= CrossBoard::MAX_ROW;
}

// These shapes also take up the row above their own, so the board needs one more row when they are
// at its top.
bool ReachesRowAbove(const Bubble& record) {
    if (record.t == BubbleType::Wood) return record.c == WoodShape::Triangle || record.c == WoodShape::Large;
    return record.t == BubbleType::IceCube && (record.c == IceShape::Diamond || record.c == IceShape::Large);
}

template <class T>
void RecycleChildren(Ref<GameObject> parent) {
    for (const auto child : parent->transform()->children()) {
        if (child) GreenRecycle(Lease(child->GetComponent<T>()));
    }
}

}  // namespace

void BubblePuzzle::LoadLevel(int index) {
    const BubbleData::LevelPtr level = BubbleGlobal::GetLevels().at(static_cast<std::size_t>(index));
    // Checked before AbandonLevel, so a missing level leaves the current board as it is.
    if (!level) return;
    AbandonLevel();
    mCurrentLevel = level;
    BoardHighYInit();
    Init();
}

void BubblePuzzle::BoardHighYInit() {
    mBoardHighY = 0;
    for (const Bubble& record : mCurrentLevel->bubbles) {
        // A plain bubble in row 8 gives 8, a large wood there gives 9. Starting from 0, negative
        // rows cannot lower the result.
        if (HasUsableRow(record)) mBoardHighY = std::max(mBoardHighY, record.y + (ReachesRowAbove(record) ? 1 : 0));
    }
    // The level's lowest row is always a long one.
    BubblesFooter::coordinate.mIsEven = (mBoardHighY & 1) == 1;
}

void BubblePuzzle::ClearBubbleBoard() {
    ShowAwardRadishBoard(false);
    AbandonLevel();
    grid->ClearRecycleBubble();
}

void BubblePuzzle::AbandonLevel() {
    ++mLevelSerial;
    // Comes first, so that no routine resumes on state that is being cleared below.
    StopAllCoroutines();
    Tweens::Kill(grid->transform());
    // Just a speed-up is undone; a pause or slow motion stays.
    if (Time::timeScale() > 1) Time::SetTimeScale(1);

    mCurrentPump = &mIdlePump;
    mMatchPump.Init();
    mComboScore.InitComboScore();
    // Forgotten without being paid for, unlike in Skip, which adds the scores of both lists.
    mDropCoroutines.clear();
    mClearCoroutines.clear();
    HideGuide();
    InitShooter();

    // Whatever was flying, popping or falling is in no cell, but still under one of these.
    grid->Init();
    for (const auto parent : {grid->drawBoard, kDropPosition, kShooterBoard, kShooterUpDown, kEffectBoard}) {
        RecycleChildren<BubbleWidget>(parent);
    }
}

void BubblePuzzle::Init() {
    const BubbleData::BoardCondition& condition = mCurrentLevel->boardCondition;
    mIsGameState = GAME_STATE::PENDING;
    mIsStart = true;
    mIsClearStarted = false;
    mClearBonus = 0;
    mComboScore = {};
    mDealer = ColorDealer(condition.startColor);
    moveCount = reflectCount = commonShootCount = 0;
    // mInitCount keeps the starting number, by which OnMoveLeft knows a level that begins at the
    // warning count.
    mInitCount = remainCount = condition.moveCount;
    mUnlockLevel = BubbleGlobal::LevelIndex;

    ShowAwardRadishBoard(false);
    // Has to follow the call above, which sets the tick ahead by radishSpin. Without this, misses
    // early in the new level would not count.
    mRadishAwardTick = Clock::TickCount();
    // Needs the new move count and score, so it comes after the resets.
    ResetHud();

    ConstraitTouchBoard();
    // The side walls, within which falling and flying bubbles are later kept.
    minX = grid->mDrawArea.xMin();
    maxX = grid->mDrawArea.xMax();
    maxY = grid->mDrawArea.yMax();
    ForgetAimHistory();
    SetShooterDirection({0, 1, 0}, Vector3(0));

    InitEffectBoard();
    InitBoard();
    Boost("CoGenerateBoard", CoGenerateBoard());
}

void BubblePuzzle::InitEffectBoard() {
    // Asks for Transform where AbandonLevel asks for BubbleWidget, so effects that are not bubbles
    // go as well.
    RecycleChildren<Transform>(kEffectBoard);
}

void BubblePuzzle::InitBoard() {
    // Moved before the positions are zeroed, because those are relative to the parent.
    grid->transform()->SetParent(kSpinnerBoard->transform()->parent());
    for (const auto object : {kSpinnerBoard, grid->gameObject()}) {
        object->transform()->SetLocalPosition(Vector3(0));
        object->transform()->SetLocalEulerAngles(Vector3(0));
    }
    kGreatBoard->transform()->SetLocalPosition(Vector3(0));
    for (const auto marker : {kDropPosition, kNextPosition, kThirdPosition, kCurrentPosition, kLeftPosition}) {
        if (!marker) continue;
        // The markers serve for their positions; their pictures are not to be seen in play.
        if (const auto renderer = marker->GetComponent<SpriteRenderer>()) renderer->SetEnabled(false);
    }
}

Routine BubblePuzzle::CoGenerateBoard() {
    co_await NextFrame{};
    GenerateBoard();
    ShowBoosterButtons(false, false);
    GenerateShooter(true);
    BoardPosition(true, {});
    GameGoMatch();
}

void BubblePuzzle::GenerateBoard() {
    BubbleData::LEVEL& level = *mCurrentLevel;
    const auto place = [&](const Bubble& record, int depth) -> Ref<BubbleWidget> {
        if (HasUsableRow(record)) {
            // Level rows count upwards and board rows downwards: with mBoardHighY at 9, row 0 goes
            // to 9 and row 9 to 0.
            return grid->Create(record, level.boardCondition.color, false, depth, mBoardHighY - record.y);
        }
        grid->LogLevelFault(Format("A bubble in row {0} is out of range and is ignored", record.y));
        return {};
    };

    const int mostKeys = GameDefine::GetInt(GameDefine::MOST_SILVER_KEYS);
    // Starts from the keys already owned. With a limit of 3 and 2 owned, the first key of the
    // level is placed and the next is left out.
    int keys = BubbleGlobal::SilverKeyCount;
    // The count is kept in the level itself, so loading the same level again would add to the old
    // number.
    level.rubberDuckCount = 0;
    for (const Bubble& record : level.bubbles) {
        const bool isKey = record.t == BubbleType::SilverKey;
        if (isKey && keys >= mostKeys) continue;
        // Skips the counting below, so a key or gate keeper that could not be placed is not
        // counted.
        if (!place(record, CrossBoard::BUBBLE_DEPTH)) continue;
        if (isKey) ++keys;
        if (IsGateKeeperType(record.t)) ++level.rubberDuckCount;
    }
    for (const Bubble& record : level.covers) place(record, CrossBoard::COVER_DEPTH);
    for (const Bubble& record : level.creators) {
        if (const auto creator = place(record, CrossBoard::CREATOR_DEPTH)) ShowCreator(*creator);
    }
}
