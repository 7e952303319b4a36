/*
 * Runs a turn as a chain of states, where Next returns the pump to go on with, or itself to wait.
 * Match leads to cloud, create and end, and GetNext then picks clear, fail or idle. Enter resets a
 * pump on the way in, so flags from the last turn do not linger.
 */
#include "puzzle/turn/pumps.h"

#include "puzzle/bubble_puzzle.h"

GamePump* GamePump::GetNext() {
    // Clear is tested before failure, so a level won with the last move counts as won.
    if (PC.IsClear(true)) return &PC.mClearPump;
    if (PC.IsFailLevel()) return &PC.mFailPump;
    return &PC.mIdlePump;
}

GamePump* GamePump::Enter(GamePump& pump) {
    pump.ResetPump();
    return &pump;
}

// A level can also end between turns: a wheel drops its last bubble, or it has no moves.
GamePump* IdlePump::Next() {
    const bool isBetweenTurns = PC.mShooterState == ShooterState::Stay || PC.mShooterState == ShooterState::Move;
    return isBetweenTurns ? GetNext() : this;
}

void MatchPump::Init() {
    ResetPump();
    mUnlinked = {};
}

GamePump* MatchPump::Next() {
    if (!PC.IsAllBubbleStable()) return this;
    switch (mStage) {
        case Stage::Match:
            mStage = Stage::Drop;
            PC.Match();
            return this;
        case Stage::Drop:
            mStage = Stage::DropCombo;
            PC.SetPopCombo();
            // The exchange hands the unlinked bubbles over once and leaves none for later. A drop
            // time of 0 skips the DropCombo stage.
            mDropTime = PC.Drop(std::exchange(mUnlinked, {}));
            if (mDropTime > 0) return this;
            break;
        case Stage::DropCombo: PC.SetDropCombo(mDropTime); break;
    }
    return Enter(PC.mCloudPump);
}

GamePump* CloudPump::Next() {
    // The first call starts the clouds and stores their time; later calls count it down.
    if (!std::exchange(mIsWait, true)) {
        mWaitTime = PC.CloudBubble();
        return this;
    }
    if (mWaitTime <= 0) return Enter(PC.mCreatePump);
    mWaitTime -= Time::deltaTime();
    return this;
}

GamePump* CreateBubblePump::Next() {
    PC.CreateBubble(BubbleType::BeeCreator, BubbleType::Normal);
    PC.CreateBubble(BubbleType::LadybirdCreator, BubbleType::Leaves);
    PC.BossAIBubble_CheckRound(false);
    return Enter(PC.mEndPump);
}

GamePump* EndPump::Next() {
    // Later calls only wait for mIsFinished, which is set at once at the start of a level, or by
    // Callback when the board has moved.
    if (std::exchange(mIsWait, true)) return mIsFinished ? GetNext() : this;
    if (PC.mIsStart) {
        mIsFinished = true;
    } else {
        PC.ExcludeParkSetShooterState(ShooterState::None);
        PC.BoardPosition(false, [this] { Callback(); });
    }
    return this;
}

void EndPump::Callback() {
    mIsFinished = true;
    PC.ExcludeParkSetShooterState(ShooterState::Stay);
    PC.ShowItemPopupTutorial();
}

void ClearStatePump::SetWaitTime(bool isWait, float waitTime) {
    mIsWait = isWait;
    mWaitTime = waitTime;
}

GamePump* ClearStatePump::Next() {
    if (mIsWait && mWaitTime >= 0) {
        mWaitTime -= Time::deltaTime();
        return this;
    }
    PC.mIsGameState = GAME_STATE::FINAL;
    PC.ExecuteBonusTime();
    return &PC.mIdlePump;
}

// Moves may have been added since the pump was chosen.
GamePump* FailPump::Next() {
    if (PC.IsFailLevel()) PC.ExecuteFail();
    return &PC.mIdlePump;
}
