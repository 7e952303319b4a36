/*
 * Checks where stickers and grids put things, mostly by comparing local positions with
 * hand-computed ones. The sticker test runs once for each screen in a table, and its expected
 * values derive from that screen's width in widget units. The layout tests build one hierarchy
 * each, let frames run where placing waits for them, and read positions back. Some steps run no
 * frame on purpose, to show that the placing is immediate.
 */
#include "platform/engine/parts/collider.h"
#include "ui/layout/grid.h"
#include "ui/layout/stickers.h"
#include "ui_test.h"
#include "widgets/ui_panel.h"

namespace {

struct ScreenCase {
    int width, height;
    // In widget units, at a height of 1280.
    float measuredWidth;
    // What PortraitFit::rows must be after adapting: 6 on the 768x1024 screen, 8 on the narrower
    // ones.
    int rows;
};

// GoogleTest finds this by the argument's type and prints a case as, say, 720x1280.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height;
}

class Stickers : public UiTest, public testing::WithParamInterface<ScreenCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam is already valid
    // here.
    Stickers() : UiTest({.screenWidth = GetParam().width, .screenHeight = GetParam().height}) {}
};

TEST_P(Stickers, PinAndSizeToTheScreen) {
    const auto screen = Show(R"({"children": [
        {"name": "Area", "components": {"StretchedSticker": {}}},
        {"name": "Corner", "components": {
            "DelegateSticker": {"widgetContainer": "Area", "side": "TopRight", "borderPadding": [-10, -10]},
            "UITexture": {"texture": "white", "color": "#00ff00", "width": 20, "height": 20}}},
        {"name": "Late", "active": false, "components": {"DelegateSticker": {"widgetContainer": "Area", "side": "Left"}}},
        {"name": "Cover", "components": {
            "UIWidget": {"pivot": "TopLeft", "collider": true},
            "ResizeBoxSticker": {"widgetContainer": "Area", "autoResizeBoxCollider": true}}}]})");
    RunFrames(2);
    const float width = GetParam().measuredWidth;
    // nearbyint sends halves to the even number by default: 853 / 2 = 426.5 becomes 426, where
    // std::round would give 427.
    const float edge = std::nearbyint(width / 2);
    EXPECT_THAT(Child(screen, "Corner")->localPosition(), At(edge - 10, 630));
    EXPECT_EQ(mEngine->CaptureScreen().At(Screen::width() - 3, Screen::height() - 3), (Color32{0, 255, 0, 255}));

    // Late is pinned by its activation itself; no frame runs before its position is read.
    Child(screen, "Late")->gameObject()->SetActive(true);
    EXPECT_THAT(Child(screen, "Late")->localPosition(), At(-edge, 0));

    const auto cover = Child(screen, "Cover")->GetComponent<UIWidget>();
    // Cover is 8 larger than Area each way, 728 by 1288 on the first screen. With its pivot at the
    // top left, the collider's centre lies half of that to the right and down, at 364, -644.
    EXPECT_THAT(Vector2(cover->width(), cover->height()), At(width + 8, 1288));
    EXPECT_THAT(cover->GetComponent<BoxCollider>()->center, At(width / 2 + 4, -644));

    W4UI2DParent::AdaptVexilPortrait();
    EXPECT_EQ(PortraitFit::rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(, Stickers,
                         testing::Values(ScreenCase{720, 1280, 720, 8}, ScreenCase{1080, 2160, 640, 8},
                                         ScreenCase{768, 1024, 960, 6}, ScreenCase{610, 1220, 640, 8},
                                         ScreenCase{1080, 1620, 853, 8}));

using Layout = UiTest;

TEST_F(Layout, AScrollAreaSpansItsMarkersOnceTheyArePinned) {
    const auto screen = Show(R"({
        "components": {
            "V7SVSettings": {"TopSticker": "View", "TabBarIn": "Bar", "tabGo": "View/Tab", "dragInst": "View"},
            "ConstraintSticker": {"widgetContainer": "Area", "kTopPosition": "Top", "kBottomPosition": "Bottom", "kConstraint": "Vertical"}},
        "children": [
            {"name": "Area", "components": {"StretchedSticker": {}}},
            {"name": "Top", "components": {"DelegateSticker": {"widgetContainer": "Area", "side": "TopLeft", "borderPadding": [0, -200]}}},
            {"name": "Bottom", "components": {"DelegateSticker": {"widgetContainer": "Area", "side": "BottomRight", "borderPadding": [0, 80]}}},
            {"name": "Bar", "components": {"UIWidget": {}}},
            {"name": "View", "components": {"UIPanel": {"clipping": "SoftClip"}, "V7UIScrollView": {}, "BoxCollider": {}},
             "children": [{"name": "Tab"}]}]})");
    RunFrames();
    const auto view = Child(screen, "View");
    // Top is pinned at 640 - 200 = 440 and Bottom at -640 + 80 = -560. That makes the view 1000
    // high with its centre at -60. The collider is 20 wider than the clip region, and the tab sits
    // 105 below the view's top edge at 500.
    EXPECT_THAT(view->localPosition(), At(0, -60));
    EXPECT_EQ(view->GetComponent<UIPanel>()->baseClipRegion, Vector4(0, 0, 720, 1000));
    EXPECT_THAT(view->GetComponent<BoxCollider>()->size, At(740, 1000));
    EXPECT_THAT(Child(screen, "View/Tab")->localPosition(), At(0, 395));
    EXPECT_THAT(Child(screen, "Bar")->localPosition(), At(0, 103));
    EXPECT_FALSE(Child(screen, "Top")->gameObject()->activeSelf());
}

TEST_F(Layout, AGridPlacesItsActiveChildrenAndShiftsAllToItsPivot) {
    using enum V7UIGrid::Arrangement;
    using enum UIWidget::Pivot;
    struct Case {
        V7UIGrid::Arrangement arrangement;
        UIWidget::Pivot pivot;
        int maxPerLine;
        Vector2 second, last, inactive;
    };
    // Cells are 200 square. With two per line, E is fifth and lands at 0, -400; centring shifts
    // everything by -100, 200, the inactive child included, though it takes no cell. CellSnap
    // rounds halves to even: B at 300, 100 is 1.5 and 0.5 cells, hence 400, 0.
    for (const Case& c : {Case{Horizontal, TopLeft, 2, {200, 0}, {0, -400}, {0, 0}},
                          Case{Horizontal, Center, 2, {100, 200}, {-100, -200}, {-100, 200}},
                          Case{Vertical, BottomRight, 0, {0, 600}, {0, 0}, {0, 800}},
                          Case{CellSnap, TopLeft, 0, {400, 0}, {-400, 0}, {0, 0}}}) {
        const auto go = Show(R"({"components": {"V7UIGrid": {}}, "children": [
            {"name": "A"}, {"name": "Off", "active": false}, {"name": "B", "position": [300, 100]},
            {"name": "C"}, {"name": "D"}, {"name": "E", "position": [-300, 0]}]})");
        const auto grid = go->GetComponent<V7UIGrid>();
        grid->arrangement = c.arrangement;
        grid->pivot = c.pivot;
        grid->maxPerLine = c.maxPerLine;
        RunFrames(2);
        EXPECT_THAT(grid->GetChild(1)->localPosition(), IsAt(c.second));
        EXPECT_THAT(grid->GetChild(4)->localPosition(), IsAt(c.last));
        EXPECT_THAT(Child(go, "Off")->localPosition(), IsAt(c.inactive));
        EXPECT_FALSE(grid->GetChild(5));

        // E is pushed ten units off its cell. A frame alone leaves it there; only a requested
        // reposition brings it back.
        Child(go, "E")->SetLocalPosition({c.last + 10.0f, 0});
        for (const bool now : {false, true}) {
            grid->SetRepositionNow(now);
            RunFrames();
            EXPECT_THAT(Child(go, "E")->localPosition(), IsAt(now ? c.last : c.last + 10.0f));
        }
    }
}

TEST_F(Layout, AGridMakesRoomForANewChildAndClosesTheGapOfARemovedOne) {
    const auto go = Show(R"({"components": {"V7UIGrid": {"arrangement": "Vertical"}},
                             "children": [{"name": "A"}, {"name": "B"}]})");
    const auto grid = go->GetComponent<V7UIGrid>();
    const auto added = GameObject::Create("C")->transform();
    EXPECT_FALSE(grid->RemoveChild(added));
    // Adding and removing lay the grid out at once, with no frame in between: C takes index 2 at
    // -400, then moves up to -200 when A goes.
    grid->AddChild(added);
    EXPECT_EQ(grid->GetIndex(added), 2);
    EXPECT_THAT(added->localPosition(), IsAt(Vector2(0, -400)));
    EXPECT_TRUE(grid->RemoveChild(grid->GetChild(0)));
    EXPECT_THAT(added->localPosition(), IsAt(Vector2(0, -200)));
}

}  // namespace
