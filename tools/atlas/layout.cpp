/*
 * Searches for a small sheet by packing the boxes at a range of widths and keeping the result of
 * least area. Arrange sorts them tallest first, and ArrangeWithin runs that order through a fresh
 * Skyline for each width. The skyline remembers how far down each stretch of the sheet is filled,
 * with y growing downwards, so a gap closed off under a placed box is not used again.
 */
#include "layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace {

constexpr int WIDTHS_TRIED = 48;

// The outline of what has been placed: each step lasts until the next one begins.
class Skyline {
public:
    explicit Skyline(int width) : mWidth(width) {}

    // As near the top as it goes, and then as far left.
    void Place(Box& box) {
        // Needs box.width <= mWidth, or no position is tried and y keeps this maximum. The strict
        // comparison below leaves the leftmost of equally high positions.
        box.y = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < mSteps.size() && mSteps[i].x + box.width <= mWidth; ++i) {
            const int y = LevelOver(i, box.width);
            if (y < box.y) box = {mSteps[i].x, y, box.width, box.height};
        }
        Raise(box);
    }

private:
    struct Step {
        int x;
        int y;
    };

    int LevelOver(std::size_t first, int width) const {
        int y = 0;
        for (std::size_t i = first; i < mSteps.size() && mSteps[i].x < mSteps[first].x + width; ++i) {
            y = std::max(y, mSteps[i].y);
        }
        return y;
    }

    void Raise(const Box& box) {
        const int right = box.x + box.width;
        const auto first = std::ranges::lower_bound(mSteps, box.x, {}, &Step::x);
        const auto last = std::ranges::upper_bound(mSteps, right, {}, &Step::x);
        // Taken before the erase, which invalidates the iterators. With steps {0, 3}, {4, 0}, a
        // box of 3 x 2 at x 4 leaves {0, 3}, {4, 2}, {7, 0}: past its right edge the old level
        // goes on.
        const Step resumed{right, std::prev(last)->y};
        mSteps.insert(mSteps.erase(first, last), {{box.x, box.y + box.height}, resumed});
    }

    int mWidth;
    std::vector<Step> mSteps{{0, 0}};
};

Layout ArrangeWithin(int width, std::span<const Box> boxes, std::span<const std::size_t> order) {
    Layout layout{1, 1, {boxes.begin(), boxes.end()}};
    Skyline skyline(width);
    for (const std::size_t index : order) {
        Box& box = layout.boxes[index];
        skyline.Place(box);
        layout.width = std::max(layout.width, box.x + box.width);
        layout.height = std::max(layout.height, box.y + box.height);
    }
    return layout;
}

}  // namespace

Layout Arrange(std::span<const Box> boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t i) { return std::pair(boxes[i].height, boxes[i].width); });

    double area = 0;
    int widest = 1;
    for (const Box& box : boxes) {
        area += static_cast<double>(box.width) * box.height;
        widest = std::max(widest, box.width);
    }

    std::optional<Layout> best;
    // A box wider than the limit skips the loop, as std::clamp needs a lower bound that does not
    // exceed the upper.
    for (int i = 0; i <= WIDTHS_TRIED && widest <= Layout::LARGEST_SIDE; ++i) {
        // From half the side of a square of that area to twice it.
        const double wanted = std::sqrt(area) * (0.5 + 1.5 * i / WIDTHS_TRIED);
        // Sixteen boxes of 18 x 18 cover 5184 pixels, a square of side 72, so widths from 36 to
        // 144 are tried.
        Layout layout = ArrangeWithin(std::clamp(static_cast<int>(wanted), widest, Layout::LARGEST_SIDE), boxes, order);
        if (layout.height > Layout::LARGEST_SIDE) continue;
        if (!best || layout.width * layout.height < best->width * best->height) best = std::move(layout);
    }
    if (!best) throw std::length_error("the sprites do not fit on 4096 x 4096 pixels");
    return *best;
}
