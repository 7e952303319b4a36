/*
 * Checks the arithmetic of the grid without a board: cells to positions and back, the order of
 * neighbours, and crossings and distances of segments. The first test makes a lattice of its own;
 * the second uses the shared one in BubblesFooter and has to set its parity, which other tests
 * change.
 */
#include "board_test.h"

namespace {

Cells ToCells(const PointList& list) {
    return {list.begin(), list.end()};
}

TEST(Lattice, PositionsLeadBackToTheirCells) {
    Coordinate lattice;
    // Row 1 has nine cells centred on zero, so its first lies four cells to the left. The row
    // distance of 0.866 is the height of an equilateral triangle with side 1.
    EXPECT_FLOAT_EQ(lattice.PuzzleToWorld({0, 1}).x, -4 * BubblesFooter::PixelF);
    EXPECT_FLOAT_EQ(lattice.PuzzleToWorld({0, 1}).y, -0.866f * BubblesFooter::PixelF);
    for (const bool evenRowsShort : {false, true}) {
        lattice.mIsEven = evenRowsShort;
        EXPECT_EQ(lattice.Contains({9, 1}), evenRowsShort);
        EXPECT_EQ(lattice.CorrectPoint({9, 0}).x, evenRowsShort ? 8 : 9);
        for (int i = 0; i < 120; ++i) {
            // Runs x from -1 to 10 and y from -3 to 6, so cells outside the grid have to convert
            // back as well.
            const BlockPoint cell{i % 12 - 1, i / 12 - 3};
            for (const bool down : {false, true}) {
                // The offset stays below half a cell of 70 units, so a point near the middle must
                // still lead to the same cell.
                EXPECT_EQ(lattice.WorldToPuzzle(lattice.PuzzleToWorld(cell, down) + Vector3(25, -20, 0), down), cell);
            }
        }
    }
}

TEST(Lattice, NeighboursComeInTheirOrder) {
    BubblesFooter::coordinate.mIsEven = false;
    const auto of = [](auto get, BlockPoint cell) {
        PointList list;
        get(cell, list);
        return ToCells(list);
    };
    // Cells outside the grid are left out, so a corner has just two neighbours. Callers get the
    // others in this fixed order.
    EXPECT_EQ(of(BubblesFooter::GetNeighborPoints, {0, 0}), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(of(BubblesFooter::GetNeighborPoints, {9, 2}), (Cells{{8, 2}, {8, 3}, {9, 3}, {8, 1}, {9, 1}}));
    EXPECT_EQ(of(BubblesFooter::GetNeighborPoints, {8, 1}), (Cells{{7, 1}, {8, 2}, {9, 2}, {8, 0}, {9, 0}}));
    EXPECT_EQ(of(BubblesFooter::GetClockwisePoints, {4, 3}), (Cells{{4, 2}, {5, 2}, {5, 3}, {5, 4}, {4, 4}, {3, 3}}));

    PointList rings;
    // Three rings make 1 + 6 + 12 + 18 = 37 cells and two make 19, but a single ring gives 6,
    // without the middle. The list is reused, so each call has to empty it first.
    for (const auto [count, cells] : {std::pair{3, 37}, {2, 19}, {1, 6}}) {
        BubblesFooter::GetNeighbor2Points(rings, {4, 6}, count);
        EXPECT_EQ(rings.Count(), cells);
    }
}

TEST(Lattice, SegmentsEndAtTheirEnds) {
    EXPECT_EQ(BubblesFooter::GetIntersectPoint({0, 0}, {8, 4}, {2, -5}, {2, 5}), Vector3(2, 1, 0));
    // The zero vector stands for no crossing, whether the other segment lies beyond the end or, as
    // in the next line, begins above the line.
    EXPECT_EQ(BubblesFooter::GetIntersectPoint({0, 0}, {8, 4}, {9, -5}, {9, 5}), Vector3(0));
    EXPECT_EQ(BubblesFooter::GetIntersectPoint({0, 0}, {8, 4}, {2, 2}, {2, 5}), Vector3(0));
    EXPECT_EQ(BubblesFooter::GetDistancePointToLine({3, 4}, {0, 0}, {8, 0}), 4);
    // A point whose foot falls outside the segment counts as far away, and so does any point when
    // the segment has no length.
    EXPECT_EQ(BubblesFooter::GetDistancePointToLine({9, 0}, {0, 0}, {8, 0}), BubblesFooter::FAR_AWAY);
    EXPECT_EQ(BubblesFooter::GetDistancePointToLine({1, 0}, {0, 0}, {0, 0}), BubblesFooter::FAR_AWAY);
}

}  // namespace
