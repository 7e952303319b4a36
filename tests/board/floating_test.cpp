/*
 * Checks the search for bubbles that have lost their hold against a second, independent one.
 * RandomNodes makes up a board as a plain list, the test builds it on the real board, and Falling
 * works out from the list what must fall. Both results are compared in order, which works because
 * the nodes are made row by row. A separate test covers clouds.
 */
#include "board_test.h"

namespace {

using namespace BubbleType;

// What the reference search knows of a bubble.
struct Node {
    BlockPoint cell;
    int type = Normal;
    bool roped = false;
    bool matched = false;
    bool broken = false;
    bool held = false;
};

// By distance, so that it shares nothing with the lattice's table of neighbours.
bool Touch(const Node& a, const Node& b, bool evenRowsShort) {
    // Doubles x so that the half-cell shift of every other row stays an integer. With
    // evenRowsShort false, cell 3,1 gives 7 and cell 4,2 gives 8: one half across and one row
    // down, so they touch.
    const auto halves = [&](BlockPoint cell) { return 2 * cell.x + ((cell.y % 2 == 0) == evenRowsShort ? 1 : 0); };
    const int across = std::abs(halves(a.cell) - halves(b.cell));
    const int down = std::abs(a.cell.y - b.cell.y);
    return (across == 2 && down == 0) || (across == 1 && down == 1);
}

// Works on its own copy of the nodes, as it marks them while it spreads from the anchors.
Cells Falling(std::vector<Node> nodes, bool evenRowsShort) {
    const std::function<void(Node&)> hold = [&](Node& node) {
        node.held = true;
        for (Node& other : nodes) {
            // Matched and broken nodes pass no support on, so whatever hangs only from them falls.
            if (!other.held && !other.matched && !other.broken && Touch(node, other, evenRowsShort)) hold(other);
        }
    };
    for (Node& node : nodes) {
        // The top row holds unless matched. Ropes, clouds and creature fillers hold wherever they
        // are, even when matched.
        if ((node.cell.y == 0 && !node.matched) || node.roped || node.type == Cloud || node.type == CreatureFiller)
            hold(node);
    }
    Cells cells;
    for (const Node& node : nodes) {
        const auto isCompany = [&](const Node& other) { return !other.broken && Touch(node, other, evenRowsShort); };
        // A roped bubble is listed only when no unbroken neighbour touches it, and a matched
        // neighbour still counts as one. A node does not touch itself, so it needs no exception.
        if (node.roped ? std::ranges::none_of(nodes, isCompany) : !node.held && !node.matched)
            cells.push_back(node.cell);
    }
    return cells;
}

std::vector<Node> RandomNodes(RandomSequence& random) {
    // IceFiller stands twice to be drawn twice as often as the others.
    constexpr int TYPES[] = {Cloud, CreatureFiller, BalloonFiller, WoodFiller, IceFiller, IceFiller};
    const auto oneIn = [&](int count) { return random.Range(0, count) == 0; };
    const int density = random.Range(25, 85);
    std::vector<Node> nodes;
    for (int y = 0, rows = random.Range(1, 9); y < rows; ++y) {
        for (int x = 0; x < BubblesFooter::coordinate.CellsInRow(y); ++x) {
            if (random.Range(0, 100) >= density) continue;
            Node node{{x, y}, oneIn(8) ? TYPES[random.Range(0, 6)] : Normal};
            node.roped = node.type == Normal && oneIn(20);
            node.matched = oneIn(7);
            node.broken = CrossBoard::IsBoxingBubble(node.type) && oneIn(2);
            nodes.push_back(node);
        }
    }
    return nodes;
}

using Floating = BoardTest;

TEST_F(Floating, AgreesWithAFloodFillOnRandomBoards) {
    // The fixed seed makes a failing round come back on each run.
    RandomSequence random(7);
    int fallen = 0;
    for (int round = 0; round < 3000; ++round) {
        // Has to come before RandomNodes, which asks the shared lattice how many cells a row has.
        const bool evenRowsShort = BubblesFooter::coordinate.mIsEven = round % 2 == 0;
        const std::vector<Node> nodes = RandomNodes(random);
        mBoard->Init();
        for (const Node& node : nodes) {
            const auto bubble = Put(node.cell, node.type);
            if (node.roped) Put(node.cell, Rope);
            if (node.matched) bubble->mBubbleState = BubbleState::Matched;
            if (node.broken) bubble->mBrokenState = 0;
        }

        BubbleList falling;
        mBoard->GetUnLinkBubble(falling, 0);
        ASSERT_EQ(CellsOf(falling), Falling(nodes, evenRowsShort)) << "round " << round;
        // The search may only collect: bubbles that were not matched must still be at rest, also
        // those in the list.
        for (const Node& node : nodes) ASSERT_TRUE(node.matched || mBoard->Get(node.cell)->GetIsStay());
        fallen += falling.Count();
        RunFrames();
    }
    // Guards against boards on which nothing falls, where both searches would agree without
    // proving anything.
    EXPECT_GT(fallen, 10'000);
}

// The first cloud keeps its resting neighbour and stays. The neighbour of the second is already
// Dropping and no longer counts.
TEST_F(Floating, ACloudGoesWithItsLastNeighbour) {
    Put({2, 2}, Cloud);
    Put({3, 2});
    Put({6, 2}, Cloud);
    Put({7, 2})->mBubbleState = BubbleState::Dropping;
    BubbleList clouds;
    mBoard->GetUnLinkCloud(clouds);
    EXPECT_EQ(CellsOf(clouds), (Cells{{6, 2}}));
}

}  // namespace
