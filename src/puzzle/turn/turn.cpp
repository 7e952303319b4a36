// The routine that drives the pumps, the clear rule, and the board's scroll between turns.
#include <algorithm>

#include "platform/tween/tween.h"
#include "puzzle/bubble_puzzle.h"

namespace {

constexpr const char* PUMP_ROUTINE = "CoPump";
constexpr const char* WHEEL_ROUTINE = "CoRotaryWheelPump";
constexpr float GATEKEEPER_CLEAR_DELAY = 0.2f;
constexpr float ROWS_PER_SECOND = 15;
// The slow end of a scroll of more than a second is not waited for.
constexpr float SCROLL_TAIL = 0.38f;
// A board taller than any of the game's own levels scrolls faster, so that its start is not a minute away.
constexpr float LONGEST_SCROLL = 5;

}  // namespace

void BubblePuzzle::GameGoMatch() {
    HideGuide();
    mMatchPump.Init();
    mCurrentPump = &mIdlePump;
    StopCoroutine(PUMP_ROUTINE);
    StartCoroutine(PUMP_ROUTINE, CoPump());
    StopCoroutine(WHEEL_ROUTINE);
    StartCoroutine(WHEEL_ROUTINE, CoRotaryWheelPump());
}

Routine BubblePuzzle::CoPump() {
    while (mIsGameState != GAME_STATE::OVER) {
        co_await NextFrame{};
        if (GetIsGameStart()) mCurrentPump = mCurrentPump->Next();
    }
}

bool BubblePuzzle::IsClear(bool isClearPump) {
    if (!mCurrentLevel) return false;
    const bool hasGateKeepers = mCurrentLevel->rubberDuckCount > 0;
    const bool isClear = hasGateKeepers ? !grid->IsRemainGateKeeper()
                                        : !mCurrentLevel->isSpinner && grid->GetRemainColorBubbleCount() <= 0;
    if (isClear && isClearPump) mClearPump.SetWaitTime(hasGateKeepers, GATEKEEPER_CLEAR_DELAY);
    return isClear;
}

void BubblePuzzle::BoardPosition(bool isStart, Callback done) {
    mBoardCoroutine.Stop();
    mBoardCoroutine = StartCoroutine(CoBoardPosition(isStart, std::move(done)));
}

float BubblePuzzle::ScrollBoard(bool fromBelow) {
    const auto board = grid->transform();
    Tweens::Kill(board);

    const float rowPitch = BubblesFooter::coordinate.SizeY();
    const int lowestRow = grid->GetHighY();
    const bool isTall = grid->GetBoardAreaY() < lowestRow;
    // The board stays where the player sees it while its parent jumps, and glides from there.
    const Vector3 place = board->position();
    grid->TopSticker->transform()->SetLocalPosition(isTall ? grid->mDrawParentOrigPosition : grid->mDrawOrigOffset);
    board->SetPosition(place);
    const float top = isTall ? ToFloat(grid->mDrawFirstY) + rowPitch * ToFloat(lowestRow) : ToFloat(maxY);
    const int line = CeilToInt(top - BubblesFooter::PixelSizeF / 2);
    const Vector3 target{0, ToFloat(line - (line & 1)), 0};

    if (fromBelow) board->SetLocalPosition({0, -rowPitch * ToFloat(grid->GetGridAreaY()), 0});
    const float duration =
        std::min(glm::distance(board->localPosition(), target) / (rowPitch * ROWS_PER_SECOND), LONGEST_SCROLL);
    Tweens::LocalMove(board, target, duration);
    return duration;
}

Routine BubblePuzzle::CoBoardPosition(bool isStart, Callback done) {
    const float duration = ScrollBoard(isStart);
    co_await WaitForSeconds{duration > 1 ? duration - SCROLL_TAIL : duration};

    Time::SetTimeScale(1);
    ChangeWaterBombBubble(true);
    ChangeColorCopyBubble(true);
    if (isStart && !GameStartTutorial()) co_return;
    mIsStart = false;
    if (done) done();
    SetItemActiveCallback();
    if (!isStart) co_return;

    while (!GetIsGameStart()) co_await NextFrame{};
    mShooterState = ShooterState::Stay;
    BossAIBubble_CheckRound(true);
}
