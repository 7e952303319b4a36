/*
 * Tests dragging, coasting, springing, wheel scrolling and jumping on a view with a stacked list
 * inside. The constructor builds the same view for each test, and nearly every check reads Offset,
 * the content's y, which starts at 100. Fling lets go at the end of its path, while Pull keeps the
 * finger down until ReleaseAt.
 */
#include "ui/scroll/scroll_objects.h"
#include "ui_test.h"
#include "widgets/events/ui_event_listener.h"

namespace {

// Five entries of 200 in a clip area of 400, the first at its top: the content's y may run from 100 to 700.
class ScrollView : public UiTest {
protected:
    ScrollView() {
        const auto area = Show(R"({
            "components": {"UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 300, 400], "clipSoftness": [0, 0]},
                           "V7UIScrollView": {"scale": [0, 1, 0], "scrollWheelFactor": 1}},
            "children": [{"name": "Content", "position": [0, 100], "components": {"V7UIScrollObjects": {}}}]})");
        mView = area->GetComponent<V7UIScrollView>();
        mList = area->GetComponentInChildren<V7UIScrollObjects>();
        const auto entry = Template(
            R"({"components": {"UIWidget": {"width": 300, "height": 200, "collider": true}, "V7UIDragScrollView": {}}})");
        for (int i = 0; i < 5; ++i) W4UI2DParent::AddChild(mList->gameObject(), entry);
        mList->Init();
        mList->RepositionNow();
        RunFrames();
    }

    float Offset() const { return mList->transform()->localPosition().y; }
    std::vector<float> EntryPlaces() {
        std::vector<float> places;
        for (const auto& entry : mList->children()) places.push_back(entry->localPosition().y);
        return places;
    }

    Ref<V7UIScrollView> mView;
    Ref<V7UIScrollObjects> mList;
};

TEST_F(ScrollView, StepsAreFlooredAndReportedOnceEvenToACallbackThatReenters) {
    std::vector<float> steps;
    mView->onDragScroll = [&](Vector3 step) {
        steps.push_back(step.x);
        // The reported step must already be taken off the remainder here, or this nested call
        // would report it again.
        mView->MoveRelative({});
    };
    // The sums are 0.4, 0.8 and 1.2, which reports 1 and keeps 0.2. Then -0.1 is floored to -1,
    // where truncation would give 0, and keeps 0.9; 0.95 reports nothing.
    for (const float x : {0.4f, 0.4f, 0.4f, -0.3f, 0.05f}) mView->MoveRelative({x, 0, 5});
    EXPECT_THAT(steps, ElementsAre(1, -1));
}

TEST_F(ScrollView, FollowsTheFingerWithoutAClickAndCoastsAfterAFling) {
    std::string calls;
    mList->onDragWhenStarted = [&] { calls += "start "; };
    mList->onDragWhenFinished = [&] { calls += "finish "; };
    UIEventListener::Get(mList->children()[1]->gameObject())->onClick = [&](auto) { calls += "click "; };

    // The finger goes from -150 to -50, and the second entry spans 0 to -200 at the start. Press
    // and release can both fall on it, yet no click may follow.
    Fling({0, -150}, {0, 100});
    EXPECT_EQ(calls, "start finish ");
    const float released = Offset();
    EXPECT_NEAR(released, 210, 12);
    RunSeconds(2);
    EXPECT_GT(Offset(), released + 50);
    EXPECT_EQ(mView->currentMomentum(), Vector3());
}

TEST_F(ScrollView, ResistsBeyondItsBoundsAndSpringsBack) {
    const Vector2 end = Pull({0, 150}, {0, -200}, 20);
    // The first 100 would bring the content to 0 at half resistance and the rest below it: a pull
    // of 200 moves it only about 105 beyond its bound.
    EXPECT_NEAR(Offset(), -5, 2);
    ReleaseAt(end);
    RunFrames(3);
    EXPECT_LT(Offset(), 90);
    RunSeconds(2);
    EXPECT_NEAR(Offset(), 100, 1);
}

TEST_F(ScrollView, WithoutTheSpringItNeverLeavesItsBounds) {
    mView->dragEffect = V7UIScrollView::DragEffect::Momentum;
    Pull({0, 150}, {0, -200});
    EXPECT_NEAR(Offset(), 100, 1);
}

TEST_F(ScrollView, ContentThatFitsCanBeLockedInPlace) {
    mView->disableDragIfFits = true;
    for (std::size_t i = 1; i < 5; ++i) mList->children()[i]->gameObject()->SetActive(false);
    mList->transform()->SetLocalPosition({});
    Pull({}, {0, 100});
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollView, TheWheelScrollsAlsoWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    // The pointer has to be over the view, since the wheel goes to what lies under it.
    Input::PostMouseMove({360, 600});
    Input::PostMouseScroll(-5);
    RunFrames(120);
    EXPECT_GT(Offset(), 150);
}

TEST_F(ScrollView, JumpsAreRestrictedByWhereTheContentIsNow) {
    // Index 2 gives 100 + 2 * 200 = 500. The indices 9 and -1 name no entry and change nothing.
    // Index 4 would give 900 but stops at the limit of 700.
    for (const auto& [index, offset] : {std::pair{2, 500.0f}, {9, 500}, {-1, 500}, {4, 700}}) {
        mList->RestrainScroll(index);
        EXPECT_NEAR(Offset(), offset, 1) << index;
    }
    mList->transform()->SetLocalPosition({0, -500, 0});
    mView->InvalidateBounds();
    // Called for its effect: the view measures the content while it is displaced, and the reset
    // must still end at 100.
    mView->bounds();
    mList->ResetPosition(true);
    EXPECT_NEAR(Offset(), 100, 1);
}

TEST_F(ScrollView, EntriesStackByTheirScaledHeights) {
    const auto entries = mList->children();
    entries[0]->SetLocalScale(Vector3(0.5f));
    entries[1]->SetLocalScale(Vector3(0.25f));
    entries[3]->gameObject()->SetTag(std::string(HIDE_WITHIN_TAG));
    entries[4]->gameObject()->SetActive(false);
    mList->padding = 10;
    mList->RepositionNow();
    // Three places for five entries: the tagged and the inactive one are left out of children().
    EXPECT_THAT(EntryPlaces(), ElementsAre(0, -130, -200));
    mList->direction = V7UIScrollObjects::Direction::Up;
    mList->RepositionNow();
    EXPECT_THAT(EntryPlaces(), ElementsAre(0, 110, 180));
}

}  // namespace
