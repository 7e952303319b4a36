// A fixture with the game's board on a stage, and stand-ins for the puzzle, the creatures, the scripts and the sounds.
#pragma once

#include <gmock/gmock.h>

#include "board/grid/cross_board.h"
#include "platform/engine/assets/document.h"
#include "support/lua_test.h"
#include "support/pooled.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/ui_root.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Cells = std::vector<BlockPoint>;

// GoogleTest finds this overload through the type of its argument and prints cells readably when a
// comparison fails. It is inline because several test files include this header.
inline void PrintTo(const BlockPoint& point, std::ostream* out) {
    *out << point.ToString();
}

// Dies of its second hit.
class TestCreature final : public BoardCreature {
public:
    bool IsDead() const override { return hits >= 2; }
    // The distance in cells at which a landing shot still hurts, set by each test that needs it.
    int HitRound() const override { return reach; }
    // Leaves reach, showsLife and poppedClaims as they are, so a test that gets a pooled creature
    // has to set or clear these itself.
    void Reset() override { hits = 0; }
    void SetSpriteDepth(int depth) override { mSprite->SetDepth(depth); }
    void HideLifeBar() override { showsLife = false; }
    void SetNeighborPark(bool) override {}
    void Hitted(int) override { ++hits; }
    // Copies the scale at the moment of the call, because the bubble may change or be reused
    // before the test looks.
    void OnMatchHitted(Ref<BubbleWidget> bubble) override { poppedClaims.push_back(bubble->transform()->localScale()); }

    int reach = 1;
    int hits = 0;
    // The scale that each bubble had when the creature was told.
    std::vector<Vector3> poppedClaims;
    bool showsLife = true;
};

// Is itself the puzzle, the event bus and the sound table that it provides, so the game's calls
// end up in members that a test can read or set directly.
class BoardTest : public LuaTest, public RunningPuzzle, public EventBus, public SoundTable {
protected:
    BoardTest() : LuaTest("board.apk") {
        mStage = Instantiate(R"({"components": {"UIRoot": {"manualWidth": 0}, "UIPanel": {}},
                                 "children": [{"name": "Camera", "components": {"Camera": {}}}]})");
        mEffects = GameObject::Create("Effects", mStage->transform());
        // These two are static and outlive a test. The random boards in floating_test.cpp flip
        // mIsEven, so each fixture has to put it back before its board is made.
        BubblesFooter::rows = 8;
        BubblesFooter::coordinate.mIsEven = false;
        mBoard = Show(R"({"extends": "addons/parvos/CrossBoard"})")->GetComponentInChildren<CrossBoard>();
        mBoard->Init();
        // Lets the layout settle before a test relies on sizes or positions.
        RunFrames();
        Service<RunningPuzzle>::Provide(this);
        Service<EventBus>::Provide(this);
        Service<SoundTable>::Provide(this);
    }

    // The callback resolves names such as the one in "extends" through the asset bundles, so a
    // test can build on a real prefab and override parts of it.
    static Hold<GameObject> Template(std::string_view json) {
        const auto load = [](const std::string& name) { return Ostrel::AssetBundleManager::Load(name); };
        return LoadDocument("Test", json, load).As<GameObject>();
    }
    static Ref<GameObject> Instantiate(std::string_view json) { return GameObject::Instantiate(Template(json)); }
    Ref<GameObject> Show(std::string_view json) const { return W4UI2DParent::AddChild(mStage, Template(json)); }

    // The row comes from the last argument of Create and replaces the 0 in the record. With Blue
    // as the only colour to draw from, a Random bubble is predictable too. For types such as Wood
    // and IceCube the colour number is the shape. The result is empty for a cell outside the grid.
    Ref<BubbleWidget> Put(BlockPoint cell, int type = BubbleType::Normal, int color = BubbleColor::Red) const {
        const int depth = CrossBoard::IsCoverType(type) ? CrossBoard::COVER_DEPTH : CrossBoard::BUBBLE_DEPTH;
        return mBoard->Create({cell.x, 0, color, type}, std::array{BubbleColor::Blue}, false, depth, cell.y);
    }
    // A digit is a plain bubble of that colour.
    void Fill(std::initializer_list<std::string_view> rows) const {
        // Clears the board first, so anything a test adds with Put has to come after Fill.
        mBoard->Init();
        for (int y = 0; const std::string_view row : rows) {
            for (int x = 0; const char cell : row) {
                if (cell != '.') Put({x, y}, BubbleType::Normal, cell - '0');
                ++x;
            }
            ++y;
        }
    }
    // Keeps the order of the list, so comparing the result also checks the order in which the
    // board found the bubbles.
    static Cells CellsOf(const BubbleList& bubbles) {
        Cells cells;
        for (const auto& bubble : bubbles) cells.push_back(bubble->GetIsPoint());
        return cells;
    }
    // Without the skins that stay under a widget while it rests in the pool.
    static std::vector<std::string> HandedOut() { return ::HandedOut(false); }
    static int CountHandedOut() { return static_cast<int>(HandedOut().size()); }

    Ref<CrossBoard> GetBoard() const override { return mBoard; }
    Ref<GameObject> GetEffectBoard() const override { return mEffects; }
    Ref<GameObject> GetGreatBoard() const override { return mEffects; }
    Ref<GameObject> GetRewardAnchor(int) const override { return mStage; }
    Rect GetTouchBoard() const override { return {-360, -550, 720, 1100}; }
    bool IsInPlay() const override { return mInPlay; }
    void BossAIBubble_DeadGrid(Ref<BubbleWidget> bubble) override { mDead.push_back(bubble->GetIsPoint()); }
    // Joins the name and the first argument with a space and drops further arguments. std::get
    // throws if that first argument is not an int.
    void CallOnEvent(const std::string& name, const Arguments& arguments) override {
        mEvents.push_back(arguments.empty() ? name : name + " " + std::to_string(std::get<int>(arguments[0])));
    }
    // The request itself is the record: the empty result gives the game no file to play.
    std::optional<std::string> FindSoundPath(int id) const override {
        mSounds.push_back(id);
        return {};
    }
    std::optional<std::vector<int>> FindRandomSounds(int) const override { return {}; }

    Ref<GameObject> mStage;
    Ref<GameObject> mEffects;
    Ref<CrossBoard> mBoard;
    bool mInPlay = true;
    Cells mDead;
    std::vector<std::string> mEvents;
    // Mutable because FindSoundPath is const and still has to record.
    mutable std::vector<int> mSounds;
};
