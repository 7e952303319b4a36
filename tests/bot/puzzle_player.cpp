/*
 * Plays the real game through its own input. The constructor starts it and waits for the puzzle
 * screen; after that, levels are loaded by Lua script and shots are made as finger gestures of
 * touch, move and release. Waiting and touching both advance the game through RunFrames, which
 * turns any logged error into an exception, so a broken game stops the caller at the frame where
 * it shows.
 */
#include "bot/puzzle_player.h"

#include <fmt/format.h>

#include "assets/scenes/scene_load.h"
#include "board/model/bubble_global.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/draw/camera.h"
#include "widgets/events/ui_camera.h"

namespace {

constexpr int FINGER = 0;
// The bottom of the screen, where there is neither a button nor the board.
constexpr Vector2 OFF_THE_BOARD{1, 1};

Vector2 OnScreen(Vector3 worldPoint) {
    return W4UI2DParent::VexilCamera->cachedCamera()->WorldToScreenPoint(worldPoint);
}

std::string Arguments(int number, PlayOptions options) {
    // Doubled braces print as single ones, for the Lua table. The one booster count is used for
    // all three kinds.
    return fmt::format("{{level = {0}, index = {1}, practice = {{bomb = {2}, rocket = {2}, rainbow = {2}}}}}", number,
                       options.index, options.boosters);
}

}  // namespace

PuzzlePlayer::PuzzlePlayer(int seed)
    : mGame({.engine = {.dataDir = mDataDir.path(), .package = BuildDir() / "base.apk", .language = "en"},
             .seed = seed}) {
    mGame.RunToFirstScreen();
    RunUntil([] { return !SceneLoad::IsLoading(); }, "the first screen");
    RunScript("Import('ui.nav').GoTo('puzzle', " + Arguments(1, {}) + ")");
    // The puzzle does not exist until its screen is built, so the pointer is tested before its
    // level.
    RunUntil([] { return BubblePuzzle::main() && BubblePuzzle::main()->mCurrentLevel && !SceneLoad::IsLoading(); },
             "the puzzle screen");
    // Set once the puzzle screen is up, so events of the start are not recorded. Each is kept as
    // its name followed by its arguments, separated by spaces.
    W4UI2DParent::SetEventObserver([this](const std::string& name, const LuaArgs& arguments) {
        std::string& event = mEvents.emplace_back(name);
        for (const LuaValue& argument : arguments) event += ' ' + argument.ToString();
    });
}

void PuzzlePlayer::RunScript(const std::string& source) {
    lua_State* L = LuaToAddonMgr::m_L;
    const LuaStackGuard guard(L);
    if (luaL_dostring(L, source.c_str())) throw std::runtime_error(LuaRaw::ErrorText(L));
}

void PuzzlePlayer::Load(int number, PlayOptions options) {
    RunScript("Import('puzzle.screen').Play(" + Arguments(number, options) + ")");
}

void PuzzlePlayer::Load(const BubbleData::LEVEL& level, PlayOptions options) {
    // Makes a package of this one level, hence the number 1 below. The level is copied, so the
    // caller need not keep it.
    BubbleGlobal::SetPackage("BOT", {std::make_shared<BubbleData::LEVEL>(level)});
    Load(1, options);
}

void PuzzlePlayer::RunFrames(int count) {
    const std::function<void()> runFrame = [this] { mGame.RunFrame(); };
    for (int frame = 0; frame < count; ++frame) {
        // The hook is responsible for calling the function it is given; otherwise no frame is run.
        aroundFrame ? aroundFrame(runFrame) : runFrame();
        mLog.TakeLines();
        if (const auto errors = mLog.TakeErrors(); !errors.empty()) throw std::runtime_error("logged: " + errors[0]);
    }
}

void PuzzlePlayer::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    const double due = Time::preciseTime() + seconds;
    // Tested before the first frame, so a condition that already holds costs none.
    while (!condition()) {
        if (Time::preciseTime() > due)
            throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
        RunFrames();
    }
}

bool PuzzlePlayer::IsDecided() const {
    return puzzle().mIsGameState == GAME_STATE::FINAL || puzzle().mIsGameState == GAME_STATE::OVER;
}

void PuzzlePlayer::AwaitShooter() {
    // A level that is failed or cleared does not count as ready. The wait then goes on until the
    // game has moved to its decided state.
    const auto isReady = [&p = puzzle()] {
        return p.GetIsGameStart() && p.IsBetweenTurns() && p.mBallChangeState == BallChangeState::None &&
               !p.IsFailLevel() && !p.IsClear(false);
    };
    RunUntil([&] { return IsDecided() || isReady(); }, "the shooter");
}

void PuzzlePlayer::AwaitTurnEnd() {
    RunUntil([&] { return IsDecided() || puzzle().IsBetweenTurns(); }, "the turn to end");
}

// As far out as is still on the board in every direction.
Vector2 PuzzlePlayer::AimPoint(float degrees) const {
    const Vector2 slot = OnScreen(puzzle().kCurrentPosition->transform()->position());
    const Vector2 wall =
        OnScreen(puzzle().grid->TopSticker->transform()->TransformPoint({ToFloat(puzzle().maxX), 0, 0}));
    // Stays on a circle of 95% of the distance from the slot to the side wall. With 200 pixels to
    // the wall the radius is 190, and 60 degrees gives a point 95 to the right and about 165 up.
    return slot + 0.95f * (wall.x - slot.x) * Vector2(std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD));
}

void PuzzlePlayer::Touch(TouchPhase phase, Vector2 point) {
    // Remembers the place, so that a later move or release can start from it. Each phase gets a
    // frame of its own.
    Input::PostTouch(FINGER, phase, mFinger = point);
    RunFrames();
}

// The release undoes the last change of the aim, so the finger makes one: a pixel toward the vertical.
void PuzzlePlayer::Aim(float degrees) {
    Touch(TouchPhase::Began, AimPoint(degrees));
    RunFrames();
    // Angles above 90 degrees point to the left, where the vertical lies to the right of the
    // finger.
    Touch(TouchPhase::Moved, mFinger + Vector2(degrees > 90 ? 1 : -1, 0));
    RunFrames();
}

bool PuzzlePlayer::Release() {
    Touch(TouchPhase::Ended, mFinger);
    RunFrames(2);
    // The shot was fired if the shooter has left its resting and aiming states after these frames.
    return puzzle().mShooterState != ShooterState::Stay && puzzle().mShooterState != ShooterState::Move;
}

bool PuzzlePlayer::Shoot(float degrees) {
    Aim(degrees);
    return Release();
}

void PuzzlePlayer::AbandonAim() {
    // Leaves the board before letting go, so that the release fires nothing.
    Touch(TouchPhase::Moved, OFF_THE_BOARD);
    Touch(TouchPhase::Ended, OFF_THE_BOARD);
}

void PuzzlePlayer::Tap(Ref<GameObject> button) {
    Touch(TouchPhase::Began, OnScreen(button->transform()->position()));
    Touch(TouchPhase::Ended, mFinger);
}
