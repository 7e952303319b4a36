/*
 * Builds the preset shapes as horizontal runs of cells and fills them with random bubbles. A
 * preset's function lays its runs around CENTER without regard to the board's edges. OnMakeBoard
 * finds that function in PRESETS, empties the board and fills the cells that lie on it and are
 * still free. Odd rows sit half a cell to the right, so a symmetrical shape takes odd counts in
 * even rows and even counts in odd ones.
 */
#include <cstdlib>

#include "editor/bubble_creator.h"

namespace {

constexpr BlockPoint CENTER{5, 6};

// A run of cells in one row.
struct Run {
    int y;
    int first;
    int count;
    // The name of its widgets.
    const char* name = "bubble";

    void DropEnds() {
        ++first;
        count -= 2;
    }
};

using Runs = std::vector<Run>;

// The halving rounds down: 5 cells run from x 3 to 7, and 4 cells from 3 to 6, which the half-cell
// shift of an odd row centres again.
Run Centered(int y, int count) {
    return {y, CENTER.x - count / 2, count};
}

// One run for each row within `reach` of the centre.
template <class MakeRun>
Runs AroundCenter(int reach, MakeRun makeRun) {
    Runs runs;
    for (int y = CENTER.y - reach; y <= CENTER.y + reach; ++y) runs.push_back(makeRun(y));
    return runs;
}

Runs MakeHexagon(int size) {
    return AroundCenter(size, [=](int y) { return Centered(y, 2 * size + 1 - std::abs(CENTER.y - y)); });
}

// For size 2 the tip is row 10, and rows 4 to 9 get 7, 6, 5, 4, 3 and 2 cells; the trimmed bottom
// row keeps 5.
Runs MakeTriangle(int size) {
    const int tip = CENTER.y + 2 * size;
    Runs runs;
    for (int y = CENTER.y - size; y < tip; ++y) runs.push_back(Centered(y, tip + 1 - y));
    runs.front().DropEnds();
    return runs;
}

// The triangle and its mirror image.
Runs MakeStar(int size) {
    Runs runs = MakeTriangle(size);
    for (const Run& run : MakeTriangle(size)) runs.push_back({2 * CENTER.y - run.y, run.first, run.count, "Rubber"});
    return runs;
}

Runs MakeCircle(int size) {
    Runs runs = MakeHexagon(size);
    for (Run* run : {&runs.front(), &runs[runs.size() / 2], &runs.back()}) run->DropEnds();
    return runs;
}

Runs MakeDiamond(int size) {
    return AroundCenter(2 * size, [=](int y) { return Centered(y, 2 * size + 1 - std::abs(CENTER.y - y)); });
}

Runs MakeParallelogram(int size) {
    return AroundCenter(size, [=](int y) {
        // Halves and rounds down, where / alone rounds toward zero: row 3 leans by 1 and row 9 by
        // -1 - 1 = -2, which makes half a cell for each row.
        const int lean = (CENTER.y - y) / 2 - (y > CENTER.y ? y & 1 : 0);
        return Run{y, CENTER.x - size + lean, 2 * size + 1};
    });
}

Runs MakeRectangle(int size) {
    return AroundCenter(size, [=](int y) { return Run{y, CENTER.x - size, 2 * size + 1 - (y & 1)}; });
}

struct Preset {
    BOARD_SHAPE shape;
    Runs (*make)(int size);
    int maxSize;
};

constexpr Preset PRESETS[] = {
    {BOARD_SHAPE::HEXAGON, MakeHexagon, 4},     {BOARD_SHAPE::TRIANGLE, MakeTriangle, 3},
    {BOARD_SHAPE::STAR, MakeStar, 3},           {BOARD_SHAPE::CIRCLE, MakeCircle, 4},
    {BOARD_SHAPE::DIAMOND, MakeDiamond, 3},     {BOARD_SHAPE::PARALLELOGRAM, MakeParallelogram, 3},
    {BOARD_SHAPE::RECTANGLE, MakeRectangle, 4},
};

const Preset* FindPreset(BOARD_SHAPE shape) {
    const auto found = std::ranges::find(PRESETS, shape, &Preset::shape);
    return found == std::end(PRESETS) ? nullptr : found;
}

}  // namespace

int BubbleCreator::GetMaxShapeSize(BOARD_SHAPE shape) {
    const Preset* preset = FindPreset(shape);
    return preset ? preset->maxSize : 0;
}

void BubbleCreator::OnMakeBoard(BOARD_SHAPE shape, int shapeSize) {
    const Preset* preset = FindPreset(shape);
    // Leaves before the board is emptied, so a refused request keeps the drawing.
    if (!preset || shapeSize < 1) return;
    editCtrl->Init();
    for (const Run& run : preset->make(shapeSize)) {
        for (int x = run.first; x < run.first + run.count; ++x) {
            // The first run to reach a cell keeps it, so the overlap of a star's triangles stays
            // named "bubble".
            if (!IsCell({x, run.y}) || editCtrl->Get(x, run.y)) continue;
            PutBubble({x, run.y, BubbleColor::Random, BubbleType::Normal}, bubbles())->SetName(run.name);
        }
    }
}
