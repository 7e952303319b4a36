// Bubbles that have lost their hold and left their cells, sorted by what becomes of them.
#pragma once

#include <vector>

#include "board/grid/cross_board.h"

struct DroppingBubble {
    Ref<BubbleWidget> bubble;
    // These fall with it.
    Ref<BubbleWidget> cover = {};
    Ref<BubbleWidget> creator = {};
};

// In the order in which they fall.
using DropTable = std::vector<DroppingBubble>;

struct UnlinkedBubbles {
    DropTable mDropBubbles;
    // Wings and living creatures, which fly to a free cell.
    std::vector<Ref<BubbleWidget>> mWingBubbles = {};
    // Coins, keys and boosters, which are collected.
    std::vector<Ref<BubbleWidget>> mItemPlusBubbles = {};
};

// Empties the bubble's cell in all three layers.
DroppingBubble TakeOffBoard(CrossBoard& grid, Ref<BubbleWidget> bubble);
// Takes the bubbles off the board. The creator under one that does not drop is recycled.
UnlinkedBubbles SortUnlinked(CrossBoard& grid, const BubbleList& floating);
