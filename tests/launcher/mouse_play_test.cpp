// A new player's first level in a real window. The mouse is the display server's, moved from outside by xdotool.
#include <fmt/format.h>

#include "foundation/config/game_global.h"
#include "launcher/game_test.h"
#include "platform/engine/draw/camera.h"
#include "puzzle/bubble_puzzle.h"
#include "widgets/events/ui_camera.h"

namespace {

// The window's title, by which xdotool finds it.
constexpr const char* TITLE = "MousePlay";
// The longest wait for any one thing, in seconds of the clock and not of the game.
constexpr double PATIENCE = 60;

// Green, blue and red from the top, and the shots that take them away.
std::string ThreeRows() {
    using namespace BubbleColor;
    const auto level = std::make_shared<BubbleData::LEVEL>();
    level->boardCondition = {{Red, Green, Blue}, {Red, Blue, Green}, {100, 1000, 5000}, 5};
    // The colours give the rows from y = 0 on. The middle row has 9 bubbles and the others 10, so
    // 29 in all.
    for (int y = 0; const int color : level->boardCondition.startColor) {
        for (int x = 0; x < (y == 1 ? 9 : 10); ++x) level->bubbles.push_back({x, y, color});
        ++y;
    }
    return BubbleData::Json::Serialize({level});
}

// The last active object whose path ends so, or an empty reference. The object's own name is
// compared first, which spares building most paths: for "Bottom/Play" only names such as "Play"
// get further.
Ref<GameObject> FindActive(std::string_view pathEnding) {
    Ref<GameObject> found;
    for (const Ref<GameObject>& root : GameObject::Roots()) {
        root->ForEachInHierarchy(true, [&](GameObject& object) {
            if (!object.activeInHierarchy() || !pathEnding.ends_with(object.name())) return;
            if (GameGlobal::GetGameObjectPath(&object).ends_with(pathEnding)) found = &object;
        });
    }
    return found;
}

// In pixels from the bottom of the screen, which ClickAt turns round.
Vector2 PixelOf(Ref<GameObject> object) {
    return W4UI2DParent::VexilCamera->cachedCamera()->WorldToScreenPoint(object->transform()->position());
}

class MousePlay : public GameTest {
protected:
    // Only the frames run here let the game move on and see input, so whatever is waited for has
    // to come about through them.
    void Await(std::string_view what, const std::function<bool()>& condition) {
        const double due = Clock::Seconds() + PATIENCE;
        while (!condition()) {
            if (Clock::Seconds() > due) throw std::runtime_error(fmt::format("waited in vain for {}", what));
            mGame->RunFrame();
        }
    }

    // In game time, which a slow display holds up.
    void Wait(double seconds) {
        // The time must stay below PATIENCE, since Await gives up by the clock.
        const double due = Time::preciseTime() + seconds;
        Await("time to pass", [due] { return Time::preciseTime() >= due; });
    }

    static void Xdotool(const std::string& command) {
        if (std::system(("xdotool " + command).c_str()) != 0) throw std::runtime_error("xdotool failed: " + command);
    }

    void ClickAt(Vector2 pixel) {
        // xdotool counts from the top: in a window 640 high, a y of 100 becomes 540.
        const int fromTop = mGame->engine().options().screenHeight - RoundToInt(pixel.y);
        Xdotool(fmt::format("search --name {} mousemove --window %1 {} {} mousedown 1", TITLE, RoundToInt(pixel.x),
                            fromTop));
        // The press arrives through the display server at some later frame. Releasing before the
        // game has seen it could lose the click.
        Await("the press", [] { return Input::GetMouseButton(0); });
        Wait(0.2);
        Xdotool("mouseup 1");
        Await("the release", [] { return !Input::GetMouseButton(0); });
    }

    // Once it has slid or grown into its place.
    void Click(std::string_view path) {
        Await(path, [path] { return static_cast<bool>(FindActive(path)); });
        Wait(1);
        // Looked up again, because the object may have moved during the wait.
        ClickAt(PixelOf(FindActive(path)));
    }
};

TEST_F(MousePlay, WinsTheFirstLevelInAWindow) {
    SKIP_WITHOUT_A_DISPLAY();
    // Has to be in place before the start, so that the new player's first level is this one.
    WriteData("res/bubble-package/novice_package.json", ThreeRows());
    Launch({.engine = {.screenWidth = 360, .screenHeight = 640, .window = true, .frameSeconds = 0, .title = TITLE},
            .seed = 1})
        .RunToFirstScreen();
    Click("Bottom/Play");
    Click("StartPopup/Window/Play");
    Click("Tutorial/Layer");

    const auto puzzle = BubblePuzzle::main();
    std::vector<int> scores;
    for (int shot = 1; shot <= 3; ++shot) {
        Await("the shooter", [&] {
            return puzzle->GetIsGameStart() && puzzle->IsBetweenTurns() &&
                   puzzle->mBallChangeState == BallChangeState::None;
        });
        // Taken before each shot and once more after the win, which makes four scores: the shots
        // bring 110, 200 and 1330.
        scores.push_back(puzzle->mComboScore.score);
        // Aims 200 pixels straight above the shooter.
        ClickAt(PixelOf(puzzle->kCurrentPosition) + Vector2(0, 200));
        Await("the shot", [&] { return puzzle->moveCount == shot; });
    }
    Await("the win", [] { return static_cast<bool>(FindActive("WinPopup")); });
    scores.push_back(puzzle->mComboScore.score);
    EXPECT_EQ(scores, (std::vector{0, 110, 310, 1640}));
}

}  // namespace
