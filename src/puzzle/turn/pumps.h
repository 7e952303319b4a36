// The stages of a turn. Once a frame the current pump does its work and names the pump of the next frame:
//
//     idle -> (a shot parks) -> match -> cloud -> create -> end -> idle, clear or fail
#pragma once

#include "puzzle/match/unlinked_bubbles.h"

class BubblePuzzle;

class GamePump {
public:
    explicit GamePump(BubblePuzzle& puzzle) : PC(puzzle) {}
    virtual ~GamePump() = default;

    virtual GamePump* Next() = 0;
    // Prepares the pump to be entered.
    virtual void ResetPump() {}

protected:
    // The choice after a finished turn.
    GamePump* GetNext();
    static GamePump* Enter(GamePump& pump);

    BubblePuzzle& PC;
};

class IdlePump final : public GamePump {
public:
    using GamePump::GamePump;
    GamePump* Next() override;
};

// Pops what the shot matched and, when the pops are over, drops what came loose.
class MatchPump final : public GamePump {
public:
    using GamePump::GamePump;
    GamePump* Next() override;
    void ResetPump() override { mStage = Stage::Match; }
    // Forgets what an earlier level left waiting.
    void Init();

    void SetUnlinkBubbles(UnlinkedBubbles unlinked) { mUnlinked = std::move(unlinked); }

    // How many bubbles the last shot matched.
    int matchCount = 0;

private:
    enum class Stage { Match, Drop, DropCombo };

    Stage mStage = Stage::Match;
    UnlinkedBubbles mUnlinked;
    float mDropTime = 0;
};

class CloudPump final : public GamePump {
public:
    using GamePump::GamePump;
    GamePump* Next() override;
    void ResetPump() override { mIsWait = false; }

private:
    bool mIsWait = false;
    float mWaitTime = 0;
};

// The turn of the creators and creatures.
class CreateBubblePump final : public GamePump {
public:
    using GamePump::GamePump;
    GamePump* Next() override;
};

// Scrolls the board back to its line, and frees the shooter.
class EndPump final : public GamePump {
public:
    using GamePump::GamePump;
    GamePump* Next() override;
    void ResetPump() override { mIsWait = mIsFinished = false; }

private:
    void Callback();

    bool mIsWait = false;
    bool mIsFinished = false;
};

class ClearStatePump final : public GamePump {
public:
    using GamePump::GamePump;
    GamePump* Next() override;
    void ResetPump() override { SetWaitTime(false, 0); }
    void SetWaitTime(bool isWait, float waitTime);

private:
    bool mIsWait = false;
    float mWaitTime = 0;
};

class FailPump final : public GamePump {
public:
    using GamePump::GamePump;
    GamePump* Next() override;
};
