/*
 * Drags an item out of a clipped panel with simulated touches and checks where it ends, which
 * parent it has and which callbacks ran. The fixture appends each callback to one string, so a
 * comparison covers their order as well as their number. Most tests then expect the item back
 * under its home panel and interactable, however the drag ended.
 */
#include "ui/input/drag_drop.h"

#include "ui_test.h"
#include "widgets/events/ui_event_listener.h"

namespace {

class DragDrop : public UiTest {
protected:
    DragDrop() {
        // The root is shifted and scaled, so an item that took over its transform during a drag
        // would show up in the wrong place.
        mScreen = Show(R"({"children": [
            {"name": "Root", "position": [7, 9], "scale": 2, "components": {"DragDropRoot": {}}},
            {"name": "Target", "position": [0, 400], "components": {"UIWidget": {"width": 300, "height": 300, "collider": true}}},
            {"name": "Home", "components": {"UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 400, 400], "clipSoftness": [0, 0]}},
             "children": [{"name": "Item", "position": [10, 20],
                           "components": {"UIWidget": {"width": 100, "height": 100, "collider": true}, "DragDropItem": {}}}]}]})");
        mItem = mScreen->GetComponentInChildren<DragDropItem>();
        mItem->onDragDropStart = [this](auto item) { mCalls += "start " + item->name(); };
        mItem->onDragDropRelease = [this](auto item, auto on) { mCalls += ", " + item->name() + " on " + on->name(); };
        UIEventListener::Get(mItem->gameObject())->onClick = [this](auto) { mCalls += ", click"; };
        RunFrames();
    }

    // Measured from the screen, so places compare whichever parent the item has at the time.
    Vector3 Place() const { return mScreen->transform()->InverseTransformPoint(mItem->transform()->position()); }
    void ExpectHomeAt(float x, float y) const {
        EXPECT_EQ(mItem->transform()->parent()->name(), "Home");
        EXPECT_THAT(Place(), At(x, y));
        EXPECT_TRUE(mItem->interactable());
    }

    Ref<GameObject> mScreen;
    Ref<DragDropItem> mItem;
    std::string mCalls;
};

TEST_F(DragDrop, ADropOnATargetReportsBothAndSendsNoClick) {
    const Vector2 end = Pull({}, {0, 350});
    EXPECT_TRUE(mItem->Staying());
    EXPECT_THAT(Place(), At(10, 370));
    ReleaseAt(end);
    EXPECT_EQ(mCalls, "start Item, Item on Target");
    ExpectHomeAt(10, 20);
}

TEST_F(DragDrop, AFreeDropIsKeptInsideTheHomesClipArea) {
    mItem->StayDragFree = true;
    Fling({}, {0, -400});
    EXPECT_EQ(mCalls, "start Item");
    // The free drop would be at 20 - 400 = -380. The clip area ends at -200 and the item reaches
    // 50 below its centre, which leaves -150.
    ExpectHomeAt(10, -150);
}

TEST_F(DragDrop, AStayingItemRemembersItsHome) {
    mItem->RecycleStation();
    ExpectHomeAt(10, 20);
    mItem->StayWhenRelease = true;
    Fling({}, {0, -300});
    Fling({0, -300}, {100, 0});
    EXPECT_THAT(Place(), At(110, -280));
    // Home is the place before the first fling, not the one where the second began.
    mItem->RecycleStation();
    ExpectHomeAt(10, 20);
}

TEST_F(DragDrop, WithoutARootItMovesUnderItsParent) {
    Child(mScreen, "Root")->gameObject()->SetActive(false);
    Pull({}, {100, 0});
    EXPECT_FALSE(mItem->Staying());
    EXPECT_THAT(Place(), At(110, 20));
}

TEST_F(DragDrop, AnInterruptedDragIsReleasedOverNothing) {
    // Finger 1 holds the item while finger 0 drags it; lifting finger 1 already sends it home, and
    // the later release of finger 0 must not count as a drop.
    PressAt(Pixel(), 1);
    const Vector2 end = Pull({}, {0, 350});
    ReleaseAt(Pixel(), 1);
    ExpectHomeAt(10, 20);
    ReleaseAt(end);

    Pull({}, {0, -300});
    Application::NotifyFocus(false);
    ExpectHomeAt(10, 20);
    EXPECT_THAT(mCalls, testing::Not(HasSubstr(" on ")));
}

TEST_F(DragDrop, ItsScreenMayCloseInMidDrag) {
    const Vector2 end = Pull({}, {0, -300});
    mScreen->SetActive(false);
    ExpectHomeAt(10, 20);
    ReleaseAt(end);

    mScreen->SetActive(true);
    Pull({}, {0, -300});
    Destroy(mScreen);
    // The finger is still down, so this move reaches the input after the dragged item has been
    // destroyed.
    MoveTo(Pixel());
    EXPECT_FALSE(mItem);
}

}  // namespace
