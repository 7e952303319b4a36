/*
 * Fits the bubble board to its stretched container, deriving the drawing area, the cell size and
 * the positions of the board's parts from the container's width and two height markers. Awake runs
 * the layout at once if the sticker has started, and otherwise leaves it until after the
 * stretching. DoSticker keeps a fixed order, since the cell size needs the width, and the first
 * row needs both the cell size and the area. The row counts at the end read what it stored, so
 * they depend on it having run.
 */
#include "board/grid/cross_board.h"
#include "ui/layout/stretched_sticker.h"
#include "ui/scroll/scroll_objects.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

namespace {

// Bubbles are drawn this much larger than their cells, so that they touch.
constexpr int OVERLAP = 4;
constexpr int AREA_MARGIN = 2;
constexpr int SHOOTER_HEIGHT = 80;
constexpr int TOP_BAR_HEIGHT = 82;
constexpr Vector3 LOW_BOARD_OFFSET{0, -12, 0};

// Odd numbers go up, also below zero: 7 gives 8 and -7 gives -6, since -7 & 1 is 1. Even sizes
// keep the halves taken below whole.
int EvenUp(int n) {
    return n + (n & 1);
}

int EvenDown(int n) {
    return n - (n & 1);
}

// A row that fits only in part counts in full: with a SizeY of 50, a height of 468 is 9.36 rows
// and gives 10.
int RowsIn(int height) {
    return CeilToInt(ToFloat(height) / BubblesFooter::coordinate.SizeY());
}

}  // namespace

REGISTER_TYPE(CrossBoard, Component, "CrossBoard") {
    type.Field("Container", &CrossBoard::Container)
        .Field("TopSticker", &CrossBoard::TopSticker)
        .Field("drawBoard", &CrossBoard::drawBoard)
        .Field("editorBoard", &CrossBoard::editorBoard)
        .Field("topPosition", &CrossBoard::topPosition)
        .Field("bottomPosition", &CrossBoard::bottomPosition)
        .Field("leftPosition", &CrossBoard::leftPosition);
}

void CrossBoard::Awake() {
    const auto sticker = StretchedSticker::Of(Container);
    if (!sticker) return;
    if (sticker->GetIsStarted()) return DoSticker();
    sticker->LayOutAfterStretching(this);
}

void CrossBoard::DoSticker() {
    const auto sticker = StretchedSticker::Of(Container);
    if (!sticker || !editorBoard || !editorBoard->GetComponent<UIWidget>()) return;

    // Composed in double: a world position is a float, whose rounding would tip the whole numbers below.
    const auto heightOf = [&](Ref<GameObject> marker) {
        return MultiplyPoint(UIMath::LocalToAncestor(marker->transform(), transform()->parent()), {}).y;
    };
    const float top = heightOf(topPosition);
    const float bottom = heightOf(bottomPosition);
    mDrawWidth = EvenDown(RoundToInt(Container->transform()->localScale().x * ToFloat(sticker->rawWidth())));
    mDrawHeight = EvenUp(CeilToInt(top - bottom));
    mDrawTop3 = EvenUp(FloorToInt(top) - mDrawHeight / 2);

    // With a width of 720 and 11 columns, 65.45 rounds up to a size of 66, and the cells lie 62
    // apart.
    const int size = EvenUp(CeilToInt(ToFloat(mDrawWidth) / ToFloat(BubblesFooter::coordinate.width())));
    BubblesFooter::PixelSizeF = BubblesFooter::k_PixelSizeF = ToFloat(size);
    BubblesFooter::PixelF = BubblesFooter::k_PixelF = ToFloat(size - OVERLAP);

    const float middle = ToFloat(mDrawTop3);
    mDrawParentOrigPosition = {0, middle, 0};
    mDrawOrigOffset = LOW_BOARD_OFFSET;
    // With top at 500 and bottom at -401, the height is 902 and the middle 50. The area then
    // starts at -450 + 2 = -448 and is 898 high, so it ends at 450.
    mDrawArea = {-mDrawWidth / 2, EvenUp(CeilToInt(bottom - middle)) + AREA_MARGIN, mDrawWidth,
                 mDrawHeight - 2 * AREA_MARGIN};
    mDrawFirstY = EvenDown(mDrawArea.yMin() + BubblesFooter::rows * (size - OVERLAP) + SHOOTER_HEIGHT);

    TopSticker->transform()->SetLocalPosition(mDrawParentOrigPosition);
    transform()->SetLocalPosition({0, ToFloat(EvenDown(CeilToInt(bottom + ToFloat(size / 2) - middle))), 0});
    leftPosition->transform()->SetLocalPosition({ToFloat(mDrawWidth / 2 - size / 2), 0, 0});
    FitScrollView();
    topPosition->SetActive(false);
    bottomPosition->SetActive(false);
}

void CrossBoard::FitScrollView() {
    const auto scroll = GetComponent<V7UIScrollObjects>();
    if (!scroll) return;
    scroll->Init();
    const auto view = scroll->scrollView();
    if (!view) return;
    view->panel()->baseClipRegion = {0, 0, ToFloat(mDrawWidth), ToFloat(mDrawHeight)};
    view->SaveBasePosition();
    view->RestrictWithinBounds(false);
}

int CrossBoard::GetGridAreaY() const {
    return RowsIn(mDrawArea.yMax() - mDrawFirstY);
}

int CrossBoard::GetBoardAreaY() const {
    // The clamp applies to the top edge below the bar, not to its distance from mDrawFirstY.
    return RowsIn(std::max(0, mDrawArea.yMax() - TOP_BAR_HEIGHT) - mDrawFirstY);
}
