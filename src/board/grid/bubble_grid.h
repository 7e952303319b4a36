// One layer of the board: a widget or nothing in each cell. It is a full rectangle, so unlike the board's lookups
// it also reaches column 9 of a short row, where fillers may lie.
#pragma once

#include <vector>

#include "board/widget/bubble_widget.h"

class BubbleGrid {
public:
    BubbleGrid() = default;
    BubbleGrid(int width, int height) : mWidth(width) { SetHeight(height); }

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool Contains(int x, int y) const { return x >= 0 && x < mWidth && y >= 0 && y < mHeight; }

    // Outside the rectangle there is nothing, and nothing can be put.
    Ref<BubbleWidget> At(int x, int y) const { return Contains(x, y) ? mCells[IndexOf(x, y)] : nullptr; }
    Ref<BubbleWidget> At(BlockPoint point) const { return At(point.x, point.y); }
    void Put(BlockPoint point, Ref<BubbleWidget> widget) {
        if (Contains(point.x, point.y)) mCells[IndexOf(point.x, point.y)] = widget;
    }
    void SetHeight(int height) {
        mHeight = height;
        mCells.resize(IndexOf(0, height));
    }

    // Visits the widgets row by row from `firstRow`, and stops after an empty row at or below `lastRow`.
    template <class Visit>
    void Scan(int firstRow, int lastRow, Visit visit) const {
        for (int y = std::max(firstRow, 0); y < mHeight; ++y) {
            bool empty = true;
            for (int x = 0; x < mWidth; ++x) {
                const Ref<BubbleWidget> widget = mCells[IndexOf(x, y)];
                if (!widget) continue;
                empty = false;
                visit(widget, BlockPoint{x, y});
            }
            if (empty && y >= lastRow) return;
        }
    }

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y * mWidth + x); }

    std::vector<Ref<BubbleWidget>> mCells;
    int mWidth = 0;
    int mHeight = 0;
};
