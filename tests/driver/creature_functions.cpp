/*
 * Gives a scenario the view of a level's creatures and the means to set up a scene with them. The
 * readers walk the board of BubblePuzzle::main() and return JSON text, while the others change the
 * board, the shooter or the monster table in place. Nothing is kept here between calls, so each
 * answer shows the board as it is at that moment. Most of them use the main puzzle without asking
 * whether there is one, so a level has to be running.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "assets/textures/vexil_lazy_texture.h"
#include "driver/drive_functions.h"
#include "lua_core/lua_rgs_helper.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/entity_ai_handler.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/text/ui_label.h"

namespace {

using Json = nlohmann::json;

Json Describe(Ref<BubbleWidget> bubble) {
    const BubbleData::Bubble& record = *bubble->mBubbleInfo;
    return {{"x", record.x}, {"y", record.y}, {"c", record.c}, {"t", record.t}};
}

// Fails unless the creature list is exactly the living hosts on the grid, and every claim names one of them.
std::string Creatures() {
    const auto board = BubblePuzzle::main()->grid;
    const BubbleList& hosts = board->mBossAIBubbles;
    Json creatures = Json::array();
    for (const auto& host : hosts) {
        Lua::Require(board->Get(host->GetIsPoint()) == host, "a listed creature is not on the grid");
        // The entries are added in the order of `hosts`, so entry i describes host i. The claims
        // below are filed by that index. The reference is good only until the next entry is added,
        // as the array may then move.
        Json& creature = creatures.emplace_back(Describe(host));
        creature["life"] = EntityAIHandler::Of(host)->life();
        creature["claims"] = Json::array();
    }
    // A second pass, since a claim can be filed only once every host has its entry. It checks both
    // directions: the loop above finds listed hosts that are not on the grid, this one hosts on
    // the grid that are not listed.
    board->grid.Scan(0, board->grid.height(), [&](Ref<BubbleWidget> bubble, BlockPoint) {
        Lua::Require(!BubblePuzzle::IsCreatureType(bubble->type()) || hosts.Contains(bubble), "a host is not listed");
        if (!bubble->mBossAIObj) return;
        // The projection turns each host into its creature, which is then compared with the one
        // the bubble names.
        const auto owner = std::ranges::find(hosts, bubble->mBossAIObj, BoardCreature::Of);
        Lua::Require(owner != hosts.end() && !bubble->mBossAIObj->IsDead(), "a claim names no living creature");
        creatures[static_cast<std::size_t>(owner - hosts.begin())]["claims"].push_back(Describe(bubble));
    });
    return creatures.dump();
}

// For each cell, the middle of the widest range of angles that lands there.
std::string Landings() {
    constexpr float STEP = 0.2f;
    struct Range {
        // An empty range has width -1, so even a single angle, of width 0, replaces it.
        float first = 0, last = -1;
    };
    const auto puzzle = BubblePuzzle::main();
    std::map<std::pair<int, int>, Range> widest;
    std::pair<int, int> previous{-1, -1};
    Range range;
    for (float degrees = 15; degrees <= 165; degrees += STEP) {
        puzzle->SetShooterDirection({std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD), 0}, {});
        // Every angle is to be judged by itself, not by what the previous step of the sweep left
        // behind.
        puzzle->ForgetAimHistory();
        puzzle->DirectionMove(puzzle->mShooter);
        const std::pair cell{puzzle->mParkingState.mParkingPoint.x, puzzle->mParkingState.mParkingPoint.y};
        // While the cell stays the same the range keeps its start; otherwise a new one begins. If
        // 40.0, 40.2 and 40.4 land in one cell and 40.6 in another, the range grows to 40.0 to
        // 40.4 and then restarts as 40.6 to 40.6. A cell can be reached by several separate
        // ranges, for instance directly and off a wall, hence the search for the widest.
        range = {std::exchange(previous, cell) == cell ? range.first : degrees, degrees};
        Range& best = widest[cell];
        if (range.last - range.first > best.last - best.first) best = range;
    }
    puzzle->DirectionActive(false);

    Json landings = Json::array();
    for (const auto& [cell, best] : widest) {
        // Cells hit over less than about 0.4 degrees are left out, since a small error in aim
        // would miss them. A range from 40.0 to 40.4 is reported as 40.2.
        if (best.last - best.first < 2 * STEP) continue;
        landings.push_back({{"x", cell.first}, {"y", cell.second}, {"degrees", (best.first + best.last) / 2}});
    }
    return landings.dump();
}

std::string Look(Ref<GameObject> object) {
    const auto widget = object->GetComponent<UIWidget>();
    const auto [r, g, b, a] = widget->color();
    Json look = {
        {"width", widget->width()}, {"height", widget->height()}, {"color", {{"r", r}, {"g", g}, {"b", b}, {"a", a}}}};
    // The keys tell the kind of widget: sprite, text and texture appear only for the matching
    // class, and atlas only if the sprite has one.
    if (const auto sprite = widget.As<UISprite>()) {
        look["sprite"] = sprite->spriteName();
        if (sprite->atlas()) look["atlas"] = sprite->atlas()->name();
    }
    if (const auto label = widget.As<UILabel>()) look["text"] = label->text();
    if (const auto texture = widget.As<VexilLazyTexture>()) look["texture"] = texture->fileUri();
    return look.dump();
}

// As a pop and the next spawn would: the cell's widget goes through the pool, and comes back as a plain bubble.
void Respawn(int x, int y, int color) {
    const auto board = BubblePuzzle::main()->grid;
    // Taken before Destroy, because the widget still has to be handed to the pool after the cell
    // has let go of it.
    const auto bubble = board->Get(x, y);
    board->Destroy(x, y);
    GreenRecycle(bubble->gameObject());
    board->BossAIBubble_CreateNormal({x, y}, color);
}

void HitCreature(int x, int y) {
    const auto puzzle = BubblePuzzle::main();
    const auto host = puzzle->grid->Get(x, y);
    // The second step is taken only if the hit reports true, and it needs the same host, so that
    // is looked up once.
    if (CrossBoard::BossAIBubble_Hitted(host)) puzzle->BossAIBubble_DeadGrid(host);
}

void SetMonster(int type, int health, int castRound, int jumpRound, int coverCount) {
    // A copy, because the view is reset and then refilled from these rows. Reset is given their
    // number, since Add needs room for each. A type that no row has leaves the table's contents as
    // they were.
    std::vector<mb_data_monster_list> rows = mb_data_monster_list::view.rows();
    mb_data_monster_list::view.Reset(static_cast<int>(rows.size()));
    for (mb_data_monster_list& row : rows) {
        if (row.id == type)
            std::tie(row.health, row.CastRound, row.JumpRound, row.CoverCount) =
                std::tuple(health, castRound, jumpRound, coverCount);
        mb_data_monster_list::view.Add(row);
    }
}

}  // namespace

void AddCreatureFunctions(LuaScope& drive) {
    drive.FunctionX("_creatures", Creatures)
        .FunctionX("_landings", Landings)
        .FunctionX("_look", Look)
        .FunctionX("respawn", Respawn)
        .FunctionX("hitCreature", HitCreature)
        .FunctionX("setMonster", SetMonster)
        .FunctionX("setShot", [](int color) { CrossBoard::CreateVaryBubble(BubblePuzzle::main()->mShooter, color); });
}
