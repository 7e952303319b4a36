// How a level ends: the clear sequence with its bonus for unused moves, the loss, and the continue after it.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "foundation/config/game_global.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "puzzle/bubble_puzzle.h"
#include "ui/effects/bursts/match_effects.h"
#include "ui/effects/popups/popups.h"

namespace {

// Runs the end of a level, won or lost. A win goes through ExecuteBonusTime once: the remaining
// bubbles fall, then each unused move is launched as a ball, and the callback of the last ball
// ends the game. Skip cuts this short by stopping the routines and paying for everything still
// pending in one sum. A loss sets the state to OVER and raises its event a little later, and
// ContinueGame returns to PLAY with more moves. remainCount drives the bonus, so it has to go down
// before a ball's callback is made.
constexpr const char* CLEAR_ROUTINE = "CoClearAnimation";
// What Skip pays for a move not yet launched, and for a ball in flight.
constexpr int BONUS_SCORE = 500;
constexpr int BONUS_NOTES = 6;
// A continue that brings five boosters still loads two rockets.
constexpr int MOST_CONTINUE_ROCKETS = 2;

}  // namespace

void BubblePuzzle::ExecuteBonusTime() {
    // Later calls do nothing until Init clears the flag for the next level.
    if (std::exchange(mIsClearStarted, true)) return;
    HideGuide();
    GreenRecycle(mPraise);
    // The queue now feeds the bonus: there is nothing left to swap.
    itemChange->SetActive(false);
    // When Raise gives false, the bonus does not start from here.
    if (Raise("ZANDROVE_PUZZLE_CLEARSTART")) Boost(CLEAR_ROUTINE, CoClearAnimation());
}

Routine BubblePuzzle::CoClearStart() {
    AudioSourceMgr::PlaySound(Sound::LevelClear);
    if (const auto effect = ClearAnimationHandler::Create(kEffectBoard)) {
        effect->transform()->SetLocalPosition(grid->mDrawOrigOffset - grid->TopSticker->transform()->localPosition());
        effect->PlayHappyPop();
        co_await CoroutineTool::waitForSeconds_0_6;
    }
    // A wheel can win the level while a booster is loaded.
    if (mItemShooter) {
        ItemCancel();
        // Hidden once more after the cancel, whatever ItemCancel did to the button.
        itemChange->SetActive(false);
    }
    kRibbonControl->SetActive(true);
    co_await CoroutineTool::waitForSeconds_0_42;
}

Routine BubblePuzzle::CoClearAnimation() {
    co_await CoClearStart();
    // CoDropBubble gives the seconds until the last bubble has faded, so the balls start on an
    // empty board. With nothing to drop the wait is just 0.12.
    co_await WaitForSeconds{CoDropBubble() + 0.12f};
    // With no ball to launch there is no last callback, so the game has to end here.
    if (remainCount <= 0) {
        EndGame();
        co_return;
    }
    // LaunchBonusBubble lowers remainCount, which ends the loop. Seven moves use the notes 0, 1,
    // 2, 3, 4, 5, 0.
    for (int note = 0; remainCount > 0; note = (note + 1) % BONUS_NOTES) {
        LaunchBonusBubble(note);
        co_await CoroutineTool::waitForSeconds_0_12;
    }
}

Ref<BubbleWidget> BubblePuzzle::TakeBonusBubble() {
    if (mShooter) PlayRabbitAnimation(RabbitPose::Happy);
    // Empties the slot that it takes from. With both balls loaded, the first call takes mShooter,
    // the second mNextShooter, and the third finds nothing and makes a new ball.
    Ref<BubbleWidget> bubble = std::exchange(mShooter ? mShooter : mNextShooter, nullptr);
    if (bubble) {
        bubble->transform()->SetParent(grid->drawBoard->transform());
    } else {
        bubble = BubbleWidget::Create(kEffectBoard);
        bubble->SetData(BubbleData::Share({.c = DrawColor(mCurrentLevel->boardCondition.color)}), 0, 0);
        bubble->transform()->SetPosition(kNextPosition->transform()->position());
    }
    bubble->transform()->SetLocalScale(Vector3(GetIsShootScale()));
    bubble->SetName("clearbubble");
    return bubble;
}

void BubblePuzzle::LaunchBonusBubble(int soundIndex) {
    const Ref<BubbleWidget> bubble = TakeBonusBubble();
    // Lowered before the callback is made: with one move left the label shows 0 and remainCount ==
    // 0 marks this ball as the last.
    OnClearRemainCount(--remainCount);
    // Between the walls, so that neither the ball nor its score is drawn over one.
    const auto [left, right] = WallsInWorld();
    RunAnimation(mClearCoroutines, bubble,
                 bubble->CoClearAnimation(soundIndex, left, right, CoClearAnimationCompleteFunc(remainCount == 0)));
}

BubbleWidget::ReturnPoint BubblePuzzle::CoClearAnimationCompleteFunc(bool isLast) {
    return [self = Ref(this), isLast](Ref<BubbleWidget> handler, int score) {
        if (handler) GreenRecycle(handler->gameObject());
        // A ball that lands in another state is recycled without scoring. When AddScore gives
        // false, the last ball does not end the game either.
        if (self->mIsGameState == GAME_STATE::FINAL) {
            self->mClearBonus += score;
            if (!self->AddScore(score)) return;
        }
        if (isLast) self->EndGame();
    };
}

void BubblePuzzle::EndGame() {
    if (Raise("ZANDROVE_PUZZLE_CLEARED")) Boost("CoAnimationRabbitFadeOut", CoAnimationRabbitFadeOut());
}

void BubblePuzzle::Skip() {
    // Stopped first, so that no further ball is launched while the pending ones are counted.
    StopCoroutine(CLEAR_ROUTINE);
    // Three moves left, two balls in flight and a falling bubble worth 40 give 1500 + 1000 + 40 =
    // 2540, of which 2500 count as clear bonus.
    double score = static_cast<double>(BONUS_SCORE) * std::exchange(remainCount, 0);
    double dropScore = 0;
    for (RunningAnimations* list : {&mDropCoroutines, &mClearCoroutines}) {
        // Each list is emptied before its routines are stopped, so nothing that happens here can
        // change the list being walked.
        for (const auto& [routine, bubble] : std::exchange(*list, {})) {
            if (!bubble) continue;
            const bool isDrop = list == &mDropCoroutines;
            score += isDrop ? bubble->mDropScore : BONUS_SCORE;
            if (isDrop) dropScore += bubble->mDropScore;
            routine.Stop();
            GreenRecycle(bubble);
        }
    }
    OnClearRemainCount(0);
    mClearBonus += ToInt(score - dropScore);
    // Takes the place of the last ball's callback, which will not come now that its routine is
    // stopped.
    if (AddScore(ToInt(score))) EndGame();
}

void BubblePuzzle::ExecuteFail() {
    HideGuide();
    FWDebugUtil::Log("Game Over !!!");
    AudioSourceMgr::StopMusic(GameGlobal::BGMHandle);
    AudioSourceMgr::PlaySound(Sound::Lose);
    mIsGameState = GAME_STATE::OVER;
    Boost("CoExecuteFail", CoExecuteFail());
}

Routine BubblePuzzle::CoExecuteFail() {
    // Lets the code that called ExecuteFail finish its frame before listeners hear of the loss.
    co_await CoroutineTool::waitForEndOfFrame;
    Raise("ZANDROVE_PUZZLE_FAIL");
}

void BubblePuzzle::ContinueGame(int moves, int boosters) {
    // In any other state a shot or its turn is under way, or there is no board.
    if (!mCurrentLevel || mShooterState != ShooterState::Stay) return;
    mIsGameState = GAME_STATE::PLAY;
    GameGoMatch();
    AddMove(moves);
    if (boosters > 0) Boost("CoContinueAddItem", CoContinueAddItem(boosters));
}

Routine BubblePuzzle::CoContinueAddItem(int count) {
    // While the rockets load, this state also makes a second ContinueGame return at once.
    mShooterState = ShooterState::Wait;
    co_await NextFrame{};
    for (int i = 0; i < std::min(count, MOST_CONTINUE_ROCKETS); ++i) {
        // The wait after each push keeps the next rocket from coming in while the balls are still
        // changing places.
        PushShooter({.t = BubbleType::RocketShot});
        while (mBallChangeState == BallChangeState::Change) co_await NextFrame{};
    }
    mShooterState = ShooterState::Stay;
}
