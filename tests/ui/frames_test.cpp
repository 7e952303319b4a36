/*
 * Drives the frame manager from outside: frames are built from templates under a name, then shown,
 * bound to events, collected and destroyed, and the results are read from notes, errors, pixels
 * and handles. Notes pile up until TakeNotes empties them. The mOnNote hook runs while a note is
 * being made, so a test can change bindings in the middle of a dispatch. The last tests cover
 * script listeners, render queues and activation without named frames.
 */
#include <fmt/format.h>

#include "platform/engine/draw/renderer.h"
#include "ui/frames/lua_cs_frame.h"
#include "ui/frames/sorted_behavior.h"
#include "ui/input/script_listener.h"
#include "ui/w4ui_tools.h"
#include "ui_test.h"
#include "widgets/ui_panel.h"

namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

class Frames : public UiTest {
protected:
    // Doubled braces come out of fmt as single ones; only the colour is filled in. A name that is
    // already open gives back its existing frame. Face is a clickable square for pixel checks,
    // Overlay a nested panel with its own depth.
    Ref<LuaCSFrame> Open(const std::string& name, std::string_view color = "#ff0000") {
        return W4UI2DParent::GetOrCreateFrame(name, Template(fmt::format(R"({{
            "components": {{"LuaCSFrame": {{"m_addon": "probe"}}, "UIPanel": {{}}}},
            "children": [
                {{"name": "Face", "components": {{"UITexture":
                    {{"texture": "white", "color": "{}", "width": 200, "height": 200, "collider": true}}}}}},
                {{"name": "Overlay", "active": false, "components": {{"UIPanel": {{"depth": 5}}}}}}]}})",
                                                                         color)));
    }
    // Drops the load note too, so that the next TakeNotes holds event notes alone.
    Ref<LuaCSFrame> Listen(const std::string& name) {
        const auto frame = Open(name);
        W4UI2DParent::BindEventAndFrame("PING", frame);
        TakeNotes();
        return frame;
    }
    void Collect(double afterSeconds) {
        Clock::Skip(afterSeconds);
        W4UI2DParent::gc();
        RunFrames();
    }
};

TEST_F(Frames, LoadOnceBeforeTheyAreNamedAndStartHidden) {
    const auto frame = Open("Shop");
    EXPECT_TRUE(frame->BeCreate() && frame->BACKGROUND());
    EXPECT_EQ(frame->transform()->parent(), mStage->transform());
    EXPECT_EQ(Open("Shop"), frame);
    EXPECT_FALSE(frame->BeCreate());
    // One load for two calls, noted under the clone's name: the script loads before the frame is
    // called Shop.
    EXPECT_THAT(TakeNotes(), ElementsAre("Test(Clone): load"));

    EXPECT_FALSE(W4UI2DParent::GetOrCreateFrame("Plain", Template("{}")));
    EXPECT_FALSE(W4UI2DParent::GetOrCreateFrame("Plain", {}));
}

TEST_F(Frames, AnEventReachesAllWhoWereBoundWhenItWasRaised) {
    const auto first = Listen("A");
    Listen("B");
    Listen("C");
    W4UI2DParent::BindEventAndFrame("PING", first);
    mOnNote = [](Ref<GameObject> frame, const std::string&) {
        if (frame->name() == "A") W4UI2DParent::DestroyCSFrame("B");
        if (frame->name() == "B") throw LuaError("broken handler");
    };

    // A was bound twice but is called once. It destroys B during the dispatch, yet B still hears
    // this event, and B's error does not keep C from its turn.
    W4UI2DParent::CallOnEvent("PING");
    EXPECT_THAT(TakeNotes(), ElementsAre("A: PING", "B: PING", "C: PING"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken handler")));

    EventBus::Raise("PING", {7, std::string("coins")});
    EXPECT_THAT(TakeNotes(), ElementsAre("A: PING 7 coins", "C: PING 7 coins"));
}

TEST_F(Frames, NestedDispatchesEachHaveTheirOwnListeners) {
    const auto first = Listen("A");
    Listen("B");
    mOnNote = [&](Ref<GameObject> frame, const std::string&) {
        if (frame->name() != "A") return;
        // A must unbind itself before raising PING again, or its handler would call itself without
        // end. The inner dispatch finds B alone; the outer one keeps the listeners it began with,
        // so B hears inner first.
        W4UI2DParent::RemoveEventAndFrame("PING", first);
        W4UI2DParent::CallOnEvent("PING", {"inner"});
    };
    W4UI2DParent::CallOnEvent("PING", {"outer"});
    EXPECT_THAT(TakeNotes(), ElementsAre("A: PING outer", "B: PING inner", "B: PING outer"));
}

TEST_F(Frames, OneDestroyedBehindTheManagersBackCountsAsAbsent) {
    // The manager is not told of these deaths. Dispatching, destroying A by name, reopening B and
    // collecting with C untouched must each cope with a dead frame.
    for (const char* name : {"A", "B", "C"}) DestroyImmediate(Listen(name)->gameObject());
    W4UI2DParent::CallOnEvent("PING");
    EXPECT_THAT(TakeNotes(), IsEmpty());
    W4UI2DParent::DestroyCSFrame("A");
    EXPECT_TRUE(Open("B")->BeCreate());
    Collect(0);
}

TEST_F(Frames, StrataAndLevelAreAddedToTheTemplatesDepths) {
    const auto dialog = Open("Dialog", "#0000ff");
    const auto high = Open("High");
    dialog->SetFrameStrata(static_cast<int>(VexilFrameStrata::DIALOG));
    dialog->SetFrameLevel(2);
    high->SetFrameStrata(static_cast<int>(VexilFrameStrata::HIGH));
    dialog->BringToFront();
    high->BringToFront();
    RunFrames();
    // Overlay keeps its own 5, to which DIALOG and level 2 add 502. Blue is in front although High
    // was brought forward last, so strata outweighs the order of showing.
    EXPECT_EQ(Child(dialog->gameObject(), "Overlay")->GetComponent<UIPanel>()->depth(), 507);
    EXPECT_EQ(CenterPixel(), BLUE);

    // Strata are not closed bands: level 150 lifts a HIGH frame above a DIALOG one at level 2.
    high->SetFrameLevel(150);
    RunFrames();
    EXPECT_EQ(CenterPixel(), RED);

    W4UI2DParent::DestroyCSFrame("High");
    EXPECT_EQ(high->GetFrameStrata(), 1);
    EXPECT_EQ(Open("Next")->GetFrameLevel(), 0) << "a record comes back cleared";
}

TEST_F(Frames, AHiddenOneIsNeitherDrawnNorClicked) {
    const auto frame = Open("Shop");
    int clicks = 0;
    VexilScriptListener::GetScript(Child(frame->gameObject(), "Face")->gameObject())->onClick = [&](auto) { ++clicks; };
    frame->BringToFront();
    Tap(Pixel());
    EXPECT_EQ(CenterPixel(), RED);
    frame->BringToBack();
    Tap(Pixel());
    EXPECT_NE(CenterPixel(), RED);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Frames, TheLongestHiddenIsCollectedAfterSixteenSecondsOneAtATime) {
    const auto shown = Open("Shown");
    shown->BringToFront();
    const auto oldest = Open("Z");
    // Z is one second short of its limit here. A and B open now, so a second later only Z is due.
    // After 20 more both are, but one gc takes only one of them, and the test leaves open which.
    // Shown outlasts even the 100 seconds.
    Collect(15);
    EXPECT_TRUE(oldest);
    const auto a = Open("A");
    const auto b = Open("B");
    Collect(1);
    EXPECT_TRUE(!oldest && a && b);
    Collect(20);
    EXPECT_NE(static_cast<bool>(a), static_cast<bool>(b));
    Collect(0);
    Collect(100);
    EXPECT_TRUE(!a && !b && shown);
}

TEST_F(Frames, ADestroyedListenerReleasesItsFunctionsAndAReplacedOneGoesAtOnce) {
    const auto function = [] {
        const auto guard = LuaToAddonMgr::MakeGuard();
        lua_getglobal(LuaToAddonMgr::m_L, "type");
        return Lua::Get<LuaFunctionRef>(-1);
    };
    const auto first = function(), second = function();
    const auto listener = VexilScriptListener::GetScript(Show("{}"));
    // Replacing first releases it at once, while setting second over itself must not release it.
    for (const auto& next : {first, second, second}) listener->SetScriptFunc("OnClick", next);
    EXPECT_TRUE(!first->IsLive() && second->IsLive());
    DestroyImmediate(listener);
    EXPECT_FALSE(second->IsLive());
}

TEST_F(Frames, SortedRenderersFollowTheirWidgetsDrawCall) {
    const auto go = Show(R"({
        "components": {"UITexture": {"texture": "white", "color": "#ff0000", "width": 200, "height": 200}},
        "children": [{"name": "Effect", "components": {"SortedBehavior": {"includedChildren": true}},
                      "children": [{"name": "Glow", "components": {"SpriteRenderer": {"size": [100, 100], "color": "#0000ff"}}}]}]})");
    go->GetComponentInChildren<Renderer>()->SetSharedMaterial(Assets::Create<Material>());
    RunFrames(3);
    // The glow starts out beneath its widget. An adjust of 1 puts it on top, and a fixedRQ of 100
    // overrides that and sends it behind again.
    EXPECT_EQ(CenterPixel(), RED);

    const auto sorted = go->GetComponentInChildren<SortedBehavior>();
    sorted->adjust = 1;
    RunFrames();
    EXPECT_EQ(CenterPixel(), BLUE);
    sorted->fixedRQ = 100;
    RunFrames();
    EXPECT_EQ(CenterPixel(), RED);
}

TEST_F(Frames, SortingByLeavesPassesOverRenderersThatHaveChildren) {
    const auto go = Show(R"({"components": {"SortedBehavior": {"includedChildren": true, "fixedRQ": 100}}, "children": [
        {"name": "Branch", "components": {"SpriteRenderer": {"material": {}}}, "children": [
            {"name": "Leaf", "components": {"SpriteRenderer": {"material": {}}}}]}]})");
    go->GetComponent<SortedBehavior>()->particleLayer = SortedBehavior::ParticleLayer::Leaves;
    RunFrames(3);
    const auto queueOf = [&](const char* path) {
        return Child(go, path)->GetComponent<Renderer>()->material()->renderQueue;
    };
    EXPECT_EQ(queueOf("Branch/Leaf"), 100);
    EXPECT_NE(queueOf("Branch"), 100);
}

TEST_F(Frames, ActivationGoesDownToTheFirstLevelWithAnActiveChild) {
    const auto go = Show(R"({"active": false, "children": [{"name": "A", "active": false, "children": [
        {"name": "On"}, {"name": "Off", "active": false}]}]})");
    // With false, A stays off. The second call finds no active child under go and so activates A;
    // below A it finds On already active and stops, which leaves Off as it was.
    W4UITools::SetActive(go, true, false);
    EXPECT_FALSE(W4UITools::GetActive(W4UIPrefs::GO_FindCall_X(go, "A")));
    W4UITools::SetActive(go, true);
    EXPECT_TRUE(W4UITools::GetActive(W4UIPrefs::GO_FindCall_X(go, "A/On")));
    EXPECT_FALSE(W4UITools::GetActive(W4UIPrefs::GO_FindCall_X(go, "A/Off")));

    const auto child = Child(go, "A");
    W4UITools::DestroyGameObject(child);
    // The child leaves its parent at once, but its handle is tested only after a frame.
    EXPECT_EQ(go->transform()->childCount(), 0);
    RunFrames();
    EXPECT_FALSE(child);
}

}  // namespace
