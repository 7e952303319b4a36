/*
 * Lets a scenario read the level being played, and change its score, wheels, random seed or
 * package. The readers take everything from BubblePuzzle::main() at the time of the call and
 * return JSON text or a few plain values. Positions come in three kinds that must not be mixed:
 * cells of the grid, pixels of the screen, and the local space of the grid's TopSticker, in which
 * the guide line is given.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/pools/spawn.h"
#include "board/model/bubble_global.h"
#include "bot/strategy.h"
#include "driver/drive_functions.h"
#include "foundation/config/asset_bundle_uri.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/core/random.h"
#include "puzzle/bubble_puzzle.h"
#include "support/paths.h"
#include "widgets/events/ui_camera.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

using Json = nlohmann::json;

// A file in res/ wins over the installed package.
void WritePackage(const std::string& name, const std::string& text) {
    // The parts are joined as they are, so the root has to end in a slash.
    WriteFile(Ostrel::AssetBundleUri::m_dir_root() + "res/" + BubbleGlobal::AssetNameOf(name) + ".json", text);
}

Json LookOf(Ref<BubbleWidget> bubble) {
    return {{"c", bubble->color()}, {"t", bubble->type()}};
}

std::string Board() {
    Json widgets = Json::array();
    // All three layers go into one list, so a cell can occur up to three times, told apart by
    // "layer". Without a puzzle the list is empty.
    const auto list = [&](const BubbleGrid& layer, const char* name) {
        layer.Scan(0, layer.height(), [&](Ref<BubbleWidget> widget, BlockPoint cell) {
            widgets.push_back(LookOf(widget));
            widgets.back().update({{"x", cell.x}, {"y", cell.y}, {"layer", name}});
        });
    };
    if (const auto puzzle = BubblePuzzle::main()) {
        list(puzzle->grid->grid, "bubble");
        list(puzzle->grid->gridCover, "cover");
        list(puzzle->grid->gridCreator, "creator");
    }
    return widgets.dump();
}

int WidgetsOutOfPool() {
    int count = 0;
    for (const Ref<GameObject>& root : GameObject::Roots()) {
        // The `true` includes inactive objects, so a widget that is merely hidden is counted as
        // long as it is out on lease.
        for (const auto widget : root->GetComponentsInChildren<BubbleWidget>(true)) count += Lease(widget) ? 1 : 0;
    }
    return count;
}

std::optional<std::string> Puzzle() {
    const auto puzzle = BubblePuzzle::main();
    if (!puzzle || !puzzle->mCurrentLevel) return {};
    Json state{{"state", NameOf(puzzle->mIsGameState)},
               {"shooter", NameOf(puzzle->mShooterState)},
               {"moves", puzzle->remainCount},
               {"score", puzzle->mComboScore.score},
               {"changing", puzzle->mBallChangeState == BallChangeState::Change},
               {"timeScale", Time::timeScale()},
               {"resting", puzzle->IsBetweenTurns()}};
    // Several of these can be set at once and the last one wins: an item in the shooter hides the
    // normal bubble, which in turn hides the one that is moving.
    for (const auto bubble : {puzzle->moveShooter, puzzle->mShooter, puzzle->mItemShooter}) {
        if (bubble) state["current"] = LookOf(bubble);
    }
    if (puzzle->mNextShooter) state["next"] = LookOf(puzzle->mNextShooter);
    return state.dump();
}

// In pixels: the current slot, and how far from it a touch is still on the board in every direction of aim.
std::tuple<float, float, float> ShooterPoint() {
    const auto puzzle = BubblePuzzle::main();
    const auto camera = W4UI2DParent::VexilCamera->cachedCamera();
    const Vector3 slot = camera->WorldToScreenPoint(puzzle->kCurrentPosition->transform()->position());
    const Vector3 wall = puzzle->grid->TopSticker->transform()->TransformPoint({ToFloat(puzzle->maxX), 0, 0});
    const float headroom = ToFloat(camera->pixelHeight()) - slot.y;
    // The smaller of two limits: just short of the side wall, and half the height above the slot.
    // With the slot at (360, 300), the wall at x 700 and a height of 1280 these are 323 and 490,
    // so 323 is returned. In a wide window, with the wall at x 1500, they are 1083 and 490, and
    // the height decides.
    return {slot.x, slot.y, std::min(0.95f * (camera->WorldToScreenPoint(wall).x - slot.x), headroom / 2)};
}

// The cell that the end of the dotted line points at, as a player reads it: the nearest one, within its row.
std::optional<std::string> GuideEnd() {
    const auto puzzle = BubblePuzzle::main();
    const auto dot = puzzle ? puzzle->LastGuideDot() : nullptr;
    // The dot can exist and yet be hidden, and then the guide points at nothing.
    if (!dot || !dot->activeInHierarchy()) return {};
    const Coordinate& lattice = BubblesFooter::coordinate;
    const BlockPoint nearest =
        lattice.WorldToPuzzle(puzzle->grid->transform()->InverseTransformPoint(dot->transform()->position()));
    // A dot near the left edge can be nearest to a column below 0, so x is raised to 0 before the
    // lattice corrects the point for its row.
    const BlockPoint cell = lattice.CorrectPoint({std::max(nearest.x, 0), nearest.y});
    return Json{{"x", cell.x}, {"y", cell.y}}.dump();
}

// While aiming: the dots shown and the path that a release would fly, from the slot on, in the space of the path,
// and a shot's radius there.
std::optional<std::string> GuideLine() {
    const auto puzzle = BubblePuzzle::main();
    if (!puzzle) return {};
    // Dots and path are both converted to this one space, so that a script can measure the
    // distance between them directly.
    const auto space = puzzle->grid->TopSticker->transform();
    const auto point = [&](Ref<Transform> at) {
        const Vector3 local = space->InverseTransformPoint(at->position());
        return Json{local.x, local.y};
    };
    Json dots = Json::array();
    // The `false` leaves out inactive sprites, so only dots that are shown are listed.
    for (const auto dot : puzzle->kDIRECTION->GetComponentsInChildren<UISprite>(false)) {
        dots.push_back(point(dot->transform()));
    }
    // The slot is put in front by hand, so the path has at least one point even when mLeadMovePath
    // is empty. Json::array makes sure that a single point still becomes a list of points.
    Json path = Json::array({point(puzzle->kCurrentPosition->transform())});
    for (const Vector3& step : puzzle->mLeadMovePath) {
        const Vector3 local = space->InverseTransformPoint(step);
        path.push_back({local.x, local.y});
    }
    return Json{{"dots", dots}, {"path", path}, {"radius", BubblesFooter::zoom * BubblesFooter::PixelBall}}.dump();
}

std::tuple<float, bool> Advice() {
    // This only asks for a shot. The script has to swap, aim and release by itself.
    const Shot shot = Strategy().Choose(*BubblePuzzle::main());
    return {shot.degrees, shot.swap};
}

void TurnWheels() {
    BubblePuzzle::main()->SetRotaryWheelBubble();
    BubblePuzzle::main()->SetRotaryUnlinkBubbles();
}

}  // namespace

// _board, _puzzle, _guideEnd and _guideLine may be asked at any time and answer with nothing or an
// empty list when there is no puzzle. _shooterPoint, advice, skipBonus, turnWheels and setScore
// use the main puzzle directly, so a script has to wait for a level before it calls them. poolTurn
// likewise needs an object that exists.
void AddPuzzleFunctions(LuaScope& drive) {
    drive.FunctionX("_writePackage", WritePackage)
        .FunctionX("_board", Board)
        .FunctionX("_puzzle", Puzzle)
        .FunctionX("_shooterPoint", ShooterPoint)
        .FunctionX("_guideEnd", GuideEnd)
        .FunctionX("_guideLine", GuideLine)
        .FunctionX("advice", Advice)
        .FunctionX("skipBonus", [] { BubblePuzzle::main()->Skip(); })
        .FunctionX("turnWheels", TurnWheels)
        .FunctionX("widgetCount", WidgetsOutOfPool)
        .FunctionX("poolTurn", [](Ref<GameObject> object) { return PoolTurnOf(*object); })
        .FunctionX("setScore", [](int score) { BubblePuzzle::main()->mComboScore.score = score; })
        .FunctionX("seed", [](int seed) { Random::Seed(seed); });
}
