// The whole game on its puzzle screen, without a display, and a finger to play it with. The bots stand on this.
// Whatever waits in vain throws, and so does the frame in which the game logs an error.
//
//     PuzzlePlayer player(seed);
//     player.Play(3);
//     player.Shoot(90);
//     player.AwaitTurnEnd();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/log_recorder.h"
#include "launcher/game.h"
#include "platform/engine/system/input.h"
#include "puzzle/bubble_puzzle.h"
#include "support/paths.h"

// Levels are played for practice: without popups or the save.
struct PlayOptions {
    // The level number that the rules see. This one has no tutorial, and every booster is unlocked.
    int index = 40;
    // Of each kind.
    int boosters = 0;
};

class PuzzlePlayer {
public:
    // In game seconds.
    static constexpr double PATIENCE = 15;

    explicit PuzzlePlayer(int seed = 1);

    BubblePuzzle& puzzle() const { return *BubblePuzzle::main(); }

    // Both return at once. The number counts from 1 in the current package, which at first is the game's own;
    // a level that is given replaces that package.
    void Load(int number, PlayOptions options = {});
    void Load(const BubbleData::LEVEL& level, PlayOptions options = {});
    template <class Level>
    void Play(const Level& level, PlayOptions options = {}) {
        Load(level, options);
        AwaitShooter();
    }

    void RunFrames(int count = 1);
    void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = PATIENCE);
    // Until a touch would aim, or the level is decided.
    void AwaitShooter();
    void AwaitTurnEnd();
    bool IsDecided() const;

    // Puts the finger down so that it aims; 90 is straight up.
    void Aim(float degrees);
    // Fires along the aim. False when no shot left the shooter.
    bool Release();
    bool Shoot(float degrees);
    // Lifts the finger below the board, which fires nothing.
    void AbandonAim();
    void Tap(Ref<GameObject> button);
    void Swap() { Tap(puzzle().itemChange); }

    // Throws the script's error.
    static void RunScript(const std::string& source);
    // The events raised since the last call, each its name and its arguments with blanks between them.
    std::vector<std::string> TakeEvents() { return std::exchange(mEvents, {}); }

    // Runs in place of each frame, and has to call what it is given.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame;

private:
    Vector2 AimPoint(float degrees) const;
    void Touch(TouchPhase phase, Vector2 point);

    TempDir mDataDir;
    LogRecorder mLog{false};
    std::vector<std::string> mEvents;
    Game mGame;
    Vector2 mFinger;
};
