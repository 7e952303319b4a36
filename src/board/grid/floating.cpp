// The search for bubbles that nothing holds any more.
#include "board/grid/cross_board.h"

namespace {

// These types are roots in MarkRoots wherever they sit, with or without a neighbour.
bool HoldsItself(const BubbleWidget& bubble) {
    return BubblePredicates::IsOneOf(bubble.type(), {BubbleType::CreatureFiller, BubbleType::Worm, BubbleType::Cloud});
}

// SpreadLinks treats such a neighbour as an empty cell: it takes no link and is no company for a
// rope.
bool IsBrokenFiller(const BubbleWidget& bubble) {
    return BubblePredicates::IsBoxingBubble(bubble.type()) && bubble.mBrokenState == 0;
}

}  // namespace

void CrossBoard::GetUnLinkBubble(BubbleList& unLinklist, int parkingY) {
    const int lastRow = std::max(parkingY, mBoardLastCols);
    MarkRoots(lastRow);
    SpreadLinks();
    grid.Scan(0, lastRow, [&](Ref<BubbleWidget> bubble, BlockPoint) {
        // The bubble has to be listed before the reset below, which ends the temporary Linked and
        // Unlinked marks.
        if (bubble->GetIsUnlink()) unLinklist.Add(bubble);
        if (bubble->GetIsUnlink() || bubble->GetIsLink()) bubble->mBubbleState = BubbleState::Idle;
    });
}

// A matched bubble that is no root keeps its state, so SpreadLinks passes no link through it and
// GetUnLinkBubble does not list it.
void CrossBoard::MarkRoots(int lastRow) {
    mLinked.clear();
    grid.Scan(0, lastRow, [this](Ref<BubbleWidget> bubble, BlockPoint cell) {
        if ((cell.y == 0 && bubble->IsInPlace()) || IsCoverFixedType(gridCover.At(cell)) || HoldsItself(*bubble)) {
            bubble->mBubbleState = BubbleState::Linked;
            mLinked.push_back(bubble);
        } else if (!bubble->GetIsMatch()) {
            bubble->mBubbleState = BubbleState::Unlinked;
        }
    });
}

void CrossBoard::SpreadLinks() {
    // mLinked is the queue of a breadth-first walk and grows inside the loop, hence the index and
    // the copied holder. A bubble turns Linked before it joins, so it is not queued twice.
    for (std::size_t i = 0; i < mLinked.size(); ++i) {
        const Ref<BubbleWidget> holder = mLinked[i];
        PointList around;
        BubblesFooter::GetNeighborPoints(holder->GetIsPoint(), around);
        bool alone = true;
        for (const BlockPoint point : around) {
            const auto neighbor = Get(point);
            if (!neighbor || IsBrokenFiller(*neighbor)) continue;
            // Any neighbour that gets this far counts, even a matched one or one that is already
            // linked.
            alone = false;
            if (!neighbor->GetIsUnlink()) continue;
            neighbor->mBubbleState = BubbleState::Linked;
            mLinked.push_back(neighbor);
        }
        // A rope with nothing left around it gives way.
        if (alone && IsCoverFixedType(gridCover.At(holder->GetIsPoint()))) holder->mBubbleState = BubbleState::Unlinked;
    }
}

void CrossBoard::GetUnLinkCloud(BubbleList& list) const {
    for (int i = 0, count = mCloudBubbles.Count(); i < count; ++i) {
        const auto cloud = mCloudBubbles[i];
        if (!cloud) continue;
        BubbleList neighbors;
        GetNeighborBubbles(neighbors, cloud->mBubbleInfo->x, cloud->mBubbleInfo->y);
        // none_of is also true for an empty list, so a cloud without neighbours is listed too.
        if (std::ranges::none_of(neighbors, [](const auto& neighbor) { return neighbor->IsInPlace(); }))
            list.Add(cloud);
    }
}
