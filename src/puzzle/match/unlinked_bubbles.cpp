/*
 * Takes floating bubbles off the board and sorts them by how they leave: dropping with their cover
 * and creator, flying off, or being collected.
 */
#include "puzzle/match/unlinked_bubbles.h"

DroppingBubble TakeOffBoard(CrossBoard& grid, Ref<BubbleWidget> bubble) {
    const BlockPoint cell = bubble->GetIsPoint();
    // Read before the Destroy calls below empty the cell.
    const DroppingBubble taken{bubble, grid.GetCover(cell), grid.GetCreator(cell)};
    bubble->mBubbleState = BubbleState::Dropping;
    grid.Destroy(cell);
    grid.DestroyCover(cell);
    grid.DestroyCreator(cell);
    return taken;
}

UnlinkedBubbles SortUnlinked(CrossBoard& grid, const BubbleList& floating) {
    UnlinkedBubbles sorted;
    for (const auto bubble : floating) {
        const DroppingBubble taken = TakeOffBoard(grid, bubble);
        const bool flies = bubble->type() == BubbleType::Wing || CrossBoard::IsCreatureType(bubble->type());
        const bool isCollected = CrossBoard::IsItemPlusBubble(bubble->type());
        // A cover makes even a flier or a collected item drop.
        if (taken.cover || !(flies || isCollected)) {
            sorted.mDropBubbles.push_back(taken);
            continue;
        }
        // The other two lists hold bare bubbles, so the creator has to be recycled here.
        if (taken.creator) GreenRecycle(taken.creator->gameObject());
        // A dead creature is left to its own death.
        if (CrossBoard::BossAIBubble_IsDead(bubble)) continue;
        (flies ? sorted.mWingBubbles : sorted.mItemPlusBubbles).push_back(bubble);
    }
    return sorted;
}
