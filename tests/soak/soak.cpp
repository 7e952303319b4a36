/*
 * Plays random levels with one seeded set of dice until enough shots are fired, and turns a fault
 * into a message that can replay it. Each level is loaded, given a fresh referee and played turn
 * by turn, with taps, pauses and reloads thrown in. The referee is called from a hook around each
 * frame and again whenever the shooter is ready. Events and pictures of the board flow into a
 * digest, by which two runs can be compared. Since the choices come from the same dice, an added
 * or dropped throw changes all that follows.
 */
#include "soak/soak.h"

#include <fmt/format.h>
#include <malloc.h>

#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "bot/puzzle_player.h"
#include "soak/random_level.h"
#include "soak/referee.h"

namespace {

constexpr int HEAP_SAMPLES = 10;
constexpr double REST_PATIENCE = 8;
// Straight up meets a rounding tie, and the flattest aims meet the most walls.
constexpr float SPECIAL_AIMS[] = {90, 90, 12, 168};

class RestlessPlayer {
public:
    // The hooks capture this, so the player must stay where it was made.
    explicit RestlessPlayer(const SoakOptions& options)
        : mOptions(options), mDice(options.seed), mPlayer(options.seed) {
        mPlayer.aroundFrame = [this](const std::function<void()>& runFrame) {
            // The clock jumps before the frame, so that the frame itself has to cope with the long
            // step.
            if (mStutters && mDice.OneIn(20)) Clock::Skip(mDice.Between(0.02f, 0.5f));
            runFrame();
            if (mReferee) mReferee->AfterFrame();
        };
        AudioSourceMgr::SetSoundObserver([this](int sound) {
            // The sound of the shield is the only sign taken here that a shot was thrown back.
            if (sound == Sound::Shield && mReferee) mReferee->NoteShotThrown();
        });
    }

    SoakResult Run() {
        try {
            while (mResult.shots < mOptions.shots) PlayLevel();
        } catch (const std::exception& fault) {
            // If 37 shots are counted, the replay asks for 38, so that the level with the fault is
            // still entered. The situation is read now, while the game is as the fault left it.
            throw std::runtime_error(fmt::format("{}\n{}replay: --seed {} --shots {}{} --trace", fault.what(),
                                                 Situation(), mOptions.seed, mResult.shots + 1,
                                                 mOptions.creatures ? " --creatures" : ""));
        }
        mResult.gameSeconds = Time::preciseTime();
        return mResult;
    }

private:
    void Trace(std::string_view text) const {
        if (mOptions.trace) fmt::print("frame {}: {}\n", Time::frameCount(), text);
    }

    std::string Situation() const {
        return fmt::format("{}, shooter {}, {} moves left, score {}\n{}", NameOf(mPuzzle.mIsGameState),
                           NameOf(mPuzzle.mShooterState), mPuzzle.remainCount, mPuzzle.mComboScore.score,
                           PictureOf(*mPuzzle.grid));
    }

    void Record(const std::string& text) {
        Trace(text);
        // Multiplying before adding makes the order count. Overflow wraps, as the type is
        // unsigned. The standard promises equal hashes only within one run of the program, so
        // digests are best compared there.
        mResult.digest = mResult.digest * 31 + std::hash<std::string>()(text);
    }

    // True when they tell that the clear sequence has ended.
    bool RecordEvents() {
        const std::vector<std::string> events = mPlayer.TakeEvents();
        // All events are recorded, also those that follow the one looked for.
        for (const std::string& event : events) Record(event);
        return std::ranges::count(events, "ZANDROVE_PUZZLE_CLEARED") > 0;
    }

    void LoadLevel() {
        // The old referee goes first, since its counts would not fit the frames run while the
        // board is cleared and loaded.
        mReferee.reset();
        if (mDice.OneIn(10)) {
            mPlayer.RunScript("BubblePuzzle.ClearBubbleBoard()");
            mPlayer.RunFrames(mDice.Between(0, 30));
        }
        mPlayer.Load(RandomLevel(mDice, *mPuzzle.grid, mOptions.creatures), {.boosters = mDice.Between(0, 5)});
        // Made only after loading, because it reads the move count of the current level.
        mReferee.emplace(mPuzzle);
        mStutters = mDice.OneIn(3);
        ++mResult.levels;
    }

    void PlayLevel() {
        LoadLevel();
        while (mDice.OneIn(10)) {
            // Half of these reloads come without a frame in between, the rest after 1 to 40
            // frames.
            mPlayer.RunFrames(mDice.OneIn(2) ? 0 : mDice.Between(1, 40));
            LoadLevel();
        }
        do {
            AwaitShooter();
            while (!mPlayer.IsDecided()) {
                if (!PlayTurn()) return;
            }
        } while (mPuzzle.mIsGameState == GAME_STATE::OVER && Continue());
        if (mPuzzle.mIsGameState == GAME_STATE::FINAL) WatchClear();
    }

    void AwaitShooter() {
        mPlayer.AwaitShooter();
        RecordEvents();
        Record(Situation());
        // Comes last, so that a trace already shows the board when a check throws.
        mReferee->AfterTurn();
    }

    // False when the level is given up in mid-turn.
    bool PlayTurn() {
        Prepare();
        // Without a shot there is no turn to wait for. The caller asks again whether the level is
        // decided.
        if (mPlayer.IsDecided() || !Fire()) return true;
        if (mDice.OneIn(80)) {
            mPlayer.RunFrames(mDice.Between(0, 90));
            return false;
        }

        const double fired = Time::preciseTime();
        if (mDice.OneIn(6)) {
            mPlayer.RunFrames(mDice.Between(0, 60));
            TapAnyButton();
        }
        // Patience counts from the shot, so the frames spent before a tap are taken off it.
        mPlayer.RunUntil([this] { return mPlayer.IsDecided() || mPuzzle.IsBetweenTurns(); }, "the turn to end",
                         fired + PuzzlePlayer::PATIENCE - Time::preciseTime());
        AwaitShooter();
        if (!mPlayer.IsDecided() && mDice.OneIn(8)) AwaitRest();
        return true;
    }

    void Prepare() {
        while (mDice.OneIn(4)) {
            TapAnyButton();
            mPlayer.RunFrames(mDice.Between(0, 20));
        }
        // A tap may have set the shooter moving, so it must be ready again before the aim.
        mPlayer.AwaitShooter();
        if (mDice.OneIn(20)) {
            mPlayer.Aim(mDice.Between(12.0f, 168.0f));
            mPlayer.AbandonAim();
        }
    }

    void TapAnyButton() {
        // The swap button stands twice among six, so it is picked one time in three.
        const Ref<GameObject> buttons[] = {mPuzzle.itemChange,          mPuzzle.itemChange,
                                           mPuzzle.itemCancel,          mPuzzle.kBombItemPosition,
                                           mPuzzle.kRocketItemPosition, mPuzzle.kRainbowItemPosition};
        const auto button = mDice.Pick(buttons);
        if (!button->activeInHierarchy()) return;
        Trace("taps " + button->name());
        mPlayer.Tap(button);
    }

    bool Fire() {
        const float degrees = mDice.OneIn(8) ? mDice.Pick(SPECIAL_AIMS) : mDice.Between(20.0f, 160.0f);
        mPlayer.Aim(degrees);
        if (mDice.OneIn(20)) mPlayer.RunFrames(mDice.Between(1, 120));
        // A loaded booster is fired before the ordinary bubble. It is read ahead of the release,
        // which may empty its place.
        const auto shot = mPuzzle.mItemShooter ? mPuzzle.mItemShooter : mPuzzle.mShooter;
        if (shot) Trace(fmt::format("fires {}:{} at {}", shot->type(), shot->color(), degrees));
        if (!mPlayer.Release()) {
            // A wheel or a creature may have won the level meanwhile.
            if (!mPlayer.IsDecided() && !mPuzzle.IsClear(false)) throw std::runtime_error("the shot was refused");
            return false;
        }
        // With 500 shots the heap is sampled at each 50th. Below 10 shots the quotient is 0, and
        // the maximum turns it into 1 to avoid a division by zero.
        if (++mResult.shots % std::max(mOptions.shots / HEAP_SAMPLES, 1) == 0) {
            const auto heap = mallinfo2();
            // Adds the blocks that malloc has mapped separately, which the first figure leaves
            // out.
            mResult.heap.push_back(heap.uordblks + heap.hblkhd);
        }
        return true;
    }

    void AwaitRest() {
        const double due = Time::preciseTime() + REST_PATIENCE;
        // Looks again after 7 frames at a time, and throws the last unrest found once the patience
        // is over.
        while (const auto unrest = mReferee->FindUnrest()) {
            if (Time::preciseTime() > due) throw std::runtime_error(*unrest);
            mPlayer.RunFrames(7);
        }
        mReferee->AfterTurn();
    }

    bool Continue() {
        // Counted before the choice to go on, so one level can add several losses and still be
        // won.
        ++mResult.losses;
        mPlayer.RunFrames(mDice.Between(1, 60));
        if (mDice.OneIn(2)) return false;
        const int moves = mDice.Between(0, 5);
        const int rockets = moves > 0 && mDice.OneIn(3) ? mDice.Between(1, 2) : 0;
        Trace(fmt::format("continues with {} moves and {} rockets", moves, rockets));
        mPlayer.RunScript(fmt::format("BubblePuzzle.ContinueGame({}, {})", moves, rockets));
        // Rockets count as moves, too: 3 moves and 2 rockets add 5.
        mReferee->NoteMovesAdded(moves + rockets);
        return true;
    }

    void WatchClear() {
        ++mResult.wins;
        // One win in three is left in the middle of its clear sequence, so that the next level
        // loads over it.
        if (mDice.OneIn(3)) return mPlayer.RunFrames(mDice.Between(0, 200));
        mPlayer.RunUntil([this] { return RecordEvents(); }, "the clear sequence to end");
        AwaitRest();
    }

    const SoakOptions mOptions;
    Dice mDice;
    // Declared before the game, whose end may still sound.
    std::optional<Referee> mReferee;
    PuzzlePlayer mPlayer;
    // Declared after the player, because its initializer asks the player for the puzzle.
    BubblePuzzle& mPuzzle = mPlayer.puzzle();
    bool mStutters = false;
    SoakResult mResult;
};

}  // namespace

SoakResult Soak(const SoakOptions& options) {
    return RestlessPlayer(options).Run();
}
