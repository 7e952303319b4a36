#include "editor/bubble_creator.h"

#include <ranges>

#include "editor/cross_board_widget.h"
#include "editor/editor_looks.h"
#include "platform/engine/system/engine_state.h"
#include "platform/engine/system/input.h"

namespace {

constexpr int MOVED_ROWS = 2;

void MoveToCell(Ref<Component> item, BlockPoint cell) {
    item->transform()->SetLocalPosition(BubblesFooter::coordinate.PuzzleToWorld(cell, false));
    item->transform()->SetLocalScale(Vector3(BubblesFooter::zoom));
}

// The two diagonals through a cell, named as they run in play, where the rows count downward.
void GetRightUpPoints(PointList& list, BlockPoint point) {
    const int shift = point.y & 1;
    list.Add(point);
    list.Add({point.x + shift, point.y - 1});
    list.Add({point.x + shift - 1, point.y + 1});
}

void GetRightDownPoints(PointList& list, BlockPoint point) {
    const int shift = point.y & 1;
    list.Add(point);
    list.Add({point.x + shift - 1, point.y - 1});
    list.Add({point.x + shift, point.y + 1});
}

// False when no group key is held.
bool GetHeldGroup(PointList& list, BlockPoint point) {
    if (Input::GetKey(KeyCode{'q'})) {
        BubblesFooter::GetSameLinePoints(point, list);
    } else if (Input::GetKey(KeyCode{'w'})) {
        BubblesFooter::GetNeighborPoints(point, list);
    } else if (Input::GetKey(KeyCode{'e'})) {
        GetRightUpPoints(list, point);
    } else if (Input::GetKey(KeyCode{'r'})) {
        GetRightDownPoints(list, point);
    } else {
        return false;
    }
    return true;
}

// The brush outlives the screen, so that a trial run or a visit to the map comes back to it.
struct KeptBrush {
    BubbleData::BubblePtr brush = BubbleData::Share({.c = BubbleColor::Red, .t = BubbleType::Normal});
};

// What painting over a plain bubble gives; nothing when the bubble stays as it is.
std::optional<int> MixColors(int brush, int existing) {
    constexpr int HIGHEST_TENS_COLOR = 8;
    if (brush == BubbleColor::Random || BubbleColor::IsTwoColor(existing) || brush == existing) return {};
    if (brush > existing && brush > HIGHEST_TENS_COLOR) return brush;
    return 10 * (std::max(brush, existing) + 1) + std::min(brush, existing);
}

}  // namespace

void BubbleCreator::Init() {
    BubblesFooter::coordinate.mIsEven = false;
    editCtrl->Init();
    mAbove = {};
    currentBubble = EngineState<KeptBrush>().brush;
    DefaultBoardMake();
}

void BubbleCreator::ClearRecycleBoard() {
    // The last child is the quickest to detach.
    for (const auto& marker : mCrossBoardWidgets | std::views::reverse) {
        if (marker) GreenRecycle(marker->gameObject());
    }
    mCrossBoardWidgets.clear();
}

// The markers are the same for every level, so those of the last one stay and are only placed again, at the
// size of a bubble as it is now.
void BubbleCreator::DefaultBoardMake() {
    std::size_t cells = 0;
    for (int y = 0; y < ROWS; ++y) cells += static_cast<std::size_t>(BubblesFooter::coordinate.CellsInRow(y));
    const bool standing = mCrossBoardWidgets.size() == cells &&
                          std::ranges::all_of(mCrossBoardWidgets, &Ref<CrossBoardWidget>::operator bool);
    if (!standing) ClearRecycleBoard();
    std::size_t next = 0;
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < BubblesFooter::coordinate.CellsInRow(y); ++x) {
            if (!standing) {
                mCrossBoardWidgets.push_back(CrossBoardWidget::Create(editCtrl->editorBoard));
                mCrossBoardWidgets.back()->SetName("EmptyBoard");
            }
            const Ref<CrossBoardWidget>& marker = mCrossBoardWidgets[next++];
            MoveToCell(marker, {x, y});
            marker->SetData();
        }
    }
}

BubbleCreator::Layer BubbleCreator::LayerOf(int type) const {
    if (CrossBoard::IsCreatorType(type)) return creators();
    return CrossBoard::IsCoverType(type) ? covers() : bubbles();
}

Ref<BubbleWidget> BubbleCreator::PutBubble(const BubbleData::Bubble& record, Layer layer) {
    const BlockPoint cell{record.x, record.y};
    DeleteBubble(cell, layer.grid);
    const auto widget = BubbleWidget::Create(editCtrl->drawBoard);
    widget->SetName("bubble");
    MoveToCell(widget, cell);
    layer.grid.Put(cell, widget);
    ShowInEditor(widget, BubbleData::Share(record), layer.depth);
    return widget;
}

// Covers and creators need a simple bubble under them.
bool BubbleCreator::BrushFits(BlockPoint point) const {
    const int brush = currentBubble->t;
    const bool isCreator = CrossBoard::IsCreatorType(brush);
    if (!isCreator && !CrossBoard::IsCoverType(brush)) return true;

    const auto widget = editCtrl->Get(point);
    if (!widget) return false;
    const BubbleData::Bubble& under = *widget->mBubbleInfo;
    if (CrossBoard::IsLargeGridBalloon(under) || CrossBoard::IsWingBalloon(under) || CrossBoard::IsBossAIBubble(under))
        return false;
    if (isCreator) return true;
    return brush == BubbleType::Leaves ? CrossBoard::IsNormalType(under.t) : !CrossBoard::IsGhostType(under);
}

void BubbleCreator::SetBubble(BlockPoint point, Layer layer) {
    const BubbleData::Bubble brush = *currentBubble;
    const auto occupant = layer.grid.At(point);
    if (!occupant) {
        PutBubble({point.x, point.y, brush.c, brush.t}, layer);
    } else if (CrossBoard::IsNormalType(brush.t) && CrossBoard::IsNormalType(occupant->type())) {
        if (const auto mixed = MixColors(brush.c, occupant->color()))
            ShowInEditor(occupant, BubbleData::Share({point.x, point.y, *mixed, brush.t}), layer.depth);
    }
}

void BubbleCreator::SetBubbles(BlockPoint point, Layer layer) {
    PointList group;
    if (!GetHeldGroup(group, point)) return SetBubble(point, layer);
    for (const BlockPoint cell : group) {
        if (IsCell(cell) && !layer.grid.At(cell)) SetBubble(cell, layer);
    }
}

void BubbleCreator::DeleteBubble(BlockPoint point, BubbleGrid& grid) {
    if (const auto widget = grid.At(point)) GreenRecycle(widget->gameObject());
    grid.Put(point, nullptr);
}

void BubbleCreator::DeleteBubbles(BlockPoint point, BubbleGrid& grid) {
    PointList group;
    if (!GetHeldGroup(group, point)) group.Add(point);
    for (const BlockPoint cell : group) {
        if (IsCell(cell)) DeleteBubble(cell, grid);
    }
}

void BubbleCreator::AddTowLinesInGrid(BlockPoint point) {
    if (!BeginRowMove(point)) return;
    for (int y = ROWS - 1; y >= point.y; --y) {
        const auto source = y - MOVED_ROWS >= point.y ? std::optional(y - MOVED_ROWS) : std::nullopt;
        for (int x = 0; x < BubblesFooter::coordinate.CellsInRow(y); ++x) ReplaceCell({x, y}, source);
    }
}

void BubbleCreator::DeleteTowLinesInGrid(BlockPoint point) {
    if (!BeginRowMove(point)) return;
    for (int y = point.y; y < ROWS; ++y) {
        const auto source = y + MOVED_ROWS < ROWS ? std::optional(y + MOVED_ROWS) : std::nullopt;
        // A file may hold a record just past the end of a short row, and nothing else can erase that.
        for (int x = 0; x < editCtrl->grid.width(); ++x) ReplaceCell({x, y}, source);
    }
}

// A held button moves rows once for each cell that the pointer enters.
bool BubbleCreator::BeginRowMove(BlockPoint point) {
    return std::exchange(editPrevPoint, point) != point && point.y >= 0 && point.y < ROWS;
}

void BubbleCreator::ReplaceCell(BlockPoint point, std::optional<int> sourceRow) {
    DeleteBubble(point, editCtrl->grid);
    DeleteBubbles(point, editCtrl->gridCover);
    DeleteBubbles(point, editCtrl->gridCreator);
    if (!sourceRow) return;
    for (const Layer layer : {creators(), covers(), bubbles()}) {
        const auto source = layer.grid.At(point.x, *sourceRow);
        if (!source) continue;
        currentBubble->c = source->color();
        currentBubble->t = source->type();
        SetBubble(point, layer);
    }
}
