/*
 * Answers questions about the bubbles on the board: which remain, which colours are worth
 * offering, what borders the open space, and which free cells have something to hold a bubble. The
 * list queries hand a test to Collect, which scans one layer of the grid, and the counts use
 * CountIf likewise. Rows count down from the top, so the largest y is the lowest row, and GetHighY
 * anchors the limits that are measured from the bottom. Results are added to the caller's list
 * without clearing it first. GetAllDropBubbles also changes the state of the bubbles it lists.
 */
#include "board/grid/cross_board.h"

namespace {

template <class Test>
void Collect(const BubbleGrid& layer, int firstRow, int lastRow, BubbleList& list, Test isWanted) {
    layer.Scan(firstRow, lastRow, [&](Ref<BubbleWidget> bubble, BlockPoint cell) {
        if (isWanted(*bubble, cell)) list.Add(bubble);
    });
}

template <class Test>
int CountIf(const BubbleGrid& layer, int lastRow, Test isWanted) {
    int count = 0;
    layer.Scan(0, lastRow, [&](Ref<BubbleWidget> bubble, BlockPoint) { count += isWanted(*bubble) ? 1 : 0; });
    return count;
}

auto OfType(int type) {
    // The type is captured by value, because the test outlives this call's parameter.
    return [type](const BubbleWidget& bubble, BlockPoint) { return bubble.type() == type; };
}

bool HasLiveColor(const BubbleWidget& bubble) {
    return BubblePredicates::IsColorType(bubble.type()) && bubble.IsInPlace();
}

// A two-colour code adds both its colours: 31 gives 1 from the units and 3 - 1 = 2 from the tens.
void AddColors(SharedList<int>& list, const BubbleWidget& bubble) {
    if (!HasLiveColor(bubble)) return;
    list.AddUnique(BubbleColor::UnitsColor(bubble.color()));
    if (BubbleColor::IsTwoColor(bubble.color())) list.AddUnique(BubbleColor::TensColor(bubble.color()));
}

// Adds at most one new colour that the bubble shares with a neighbour, and notes in `seen` those that it tried.
void AddMatchingColor(SharedList<int>& list, SharedList<int>& seen, int code, const BubbleList& neighbors) {
    for (const auto& neighbor : neighbors) {
        if (!BubblePredicates::IsColorType(neighbor->type())) continue;
        // True only if the neighbour carries the colour and the list did not have it yet. The
        // colour goes into `seen` either way, which gives GetEdgeColors its fallback.
        const auto matches = [&](int color) {
            seen.AddUnique(color);
            return BubbleColor::Carries(neighbor->color(), color) && list.AddUnique(color);
        };
        // The tens colour goes first, and a success ends the search: code 31 beside a plain 2 adds
        // 2, and colour 1 is not tried.
        if (BubbleColor::IsTwoColor(code) && matches(BubbleColor::TensColor(code))) return;
        if (matches(BubbleColor::UnitsColor(code))) return;
    }
}

}  // namespace

int CrossBoard::GetHighY() const {
    int lowest = 0;
    // Each visit overwrites the row, so the result is right only because the scan runs from the
    // top row down. An empty board gives 0.
    grid.Scan(0, mBoardLastCols, [&](Ref<BubbleWidget>, BlockPoint cell) { lowest = cell.y; });
    return lowest;
}

// With the lowest bubble in row 30, an offset of 2 and 12 rows on screen, the scan starts at row
// 16. On a short board the result can be negative. Without isInScreen the offset has no effect.
int CrossBoard::FirstRow(int offset, bool isInScreen) const {
    return isInScreen ? GetHighY() - offset - GetGridAreaY() : 0;
}

int CrossBoard::GetRemainCount() const {
    return CountIf(grid, mBoardLastCols, [](const BubbleWidget&) { return true; });
}

int CrossBoard::GetRemainColorBubbleCount() const {
    return CountIf(grid, mBoardLastCols, HasLiveColor);
}

bool CrossBoard::IsRemainGateKeeper() const {
    return CountIf(grid, mBoardLastCols, [](const BubbleWidget& bubble) { return IsGateKeeperType(bubble.type()); }) >
           0;
}

void CrossBoard::GetRemainBubbles(BubbleList& list, int offset, bool isInScreen) const {
    Collect(grid, FirstRow(offset, isInScreen), mBoardLastCols, list,
            [](const BubbleWidget&, BlockPoint) { return true; });
}

void CrossBoard::GetRemainCoverableBubbles(BubbleList& list, int offset, bool isInScreen) const {
    const auto isCoverable = [this](const BubbleWidget& bubble, BlockPoint cell) {
        // A cell holds one cover at most, so a bubble that already has one is left out.
        return !gridCover.At(cell) && IsCoverableColorType(bubble.type());
    };
    Collect(grid, FirstRow(offset, isInScreen), mBoardLastCols, list, isCoverable);
}

void CrossBoard::GetRemainNormalBubbles(BubbleList& list, int offset, int excludeColor, bool isInScreen) const {
    const auto isWanted = [excludeColor](const BubbleWidget& bubble, BlockPoint) {
        return bubble.GetIsNormal() && bubble.color() != excludeColor;
    };
    Collect(grid, FirstRow(offset, isInScreen), mBoardLastCols, list, isWanted);
}

void CrossBoard::GetRemainReplacementBubbles(BubbleList& list, int offset, bool isInScreen) const {
    const auto isReplaceable = [this](const BubbleWidget& bubble, BlockPoint cell) {
        return !gridCover.At(cell) && IsReplacementType(bubble.type()) && !bubble.mBossAIObj;
    };
    Collect(grid, FirstRow(offset, isInScreen), mBoardLastCols, list, isReplaceable);
}

void CrossBoard::GetBubbles(BubbleList& list, int byType, bool isInScreen) const {
    Collect(grid, FirstRow(0, isInScreen), mBoardLastCols, list, OfType(byType));
}

void CrossBoard::GetCovers(BubbleList& list, int coverType, bool isInScreen) const {
    Collect(gridCover, FirstRow(0, isInScreen), mBoardLastCols, list, OfType(coverType));
}

void CrossBoard::GetCreators(BubbleList& list, int creatorType) const {
    Collect(gridCreator, 0, mBoardLastCols, list, OfType(creatorType));
}

void CrossBoard::GetCloudBubbles(BubbleList& list) const {
    for (int i = 0, count = mCloudBubbles.Count(); i < count; ++i) {
        // The list can hold empty entries, so each is tested before use.
        const auto cloud = mCloudBubbles[i];
        if (cloud && cloud->mBubbleState == BubbleState::CloudRemaining) list.Add(cloud);
    }
}

void CrossBoard::GetAllDropBubbles(BubbleList& list) {
    GetRemainBubbles(list, 0);
    // This marks the whole list, including bubbles that the caller had put there before the call.
    for (const auto& bubble : list) bubble->mBubbleState = BubbleState::Dropping;
}

Ref<BubbleWidget> CrossBoard::GetBubbleBelowY(const BubbleList& remainList, int y) {
    BubbleList below;
    for (const auto& bubble : remainList) {
        // A larger y is further down; bubbles in row y itself do not qualify. If none is left, the
        // result is null.
        if (bubble->GetIsPoint().y > y) below.Add(bubble);
    }
    return below.empty() ? nullptr : below[Random::Range(0, below.Count())];
}

void CrossBoard::GetNeighborBubbles(BubbleList& list, int x, int y) const {
    if (!IsValidPoint(x, y)) return;
    PointList points;
    BubblesFooter::GetNeighborPoints({x, y}, points);
    for (const BlockPoint point : points) {
        if (const auto bubble = Get(point)) list.Add(bubble);
    }
}

void CrossBoard::GetNeighborBubblesByState(BubbleList& list, int x, int y) const {
    PointList points;
    BubblesFooter::GetNeighborPoints({x, y}, points);
    for (const BlockPoint point : points) {
        const auto bubble = Get(point);
        // Unlike GetNeighborBubbles, this leaves out boxed boss bubbles and those no longer in
        // place, so what it returns can serve as a holder.
        if (bubble && !bubble->GetIsBossAIBoxing() && bubble->IsInPlace()) list.Add(bubble);
    }
}

void CrossBoard::GetRemainColor(SharedList<int>& list, int calculateColorLineCount) const {
    const int start = GetHighY() - calculateColorLineCount;
    const auto add = [&](Ref<BubbleWidget> bubble, BlockPoint) { AddColors(list, *bubble); };
    grid.Scan(start, mBoardLastCols, add);
    // The upper rows count only if the lower ones gave no colour: with the lowest bubble in row 20
    // and a count of 8, the first scan starts at row 12. Colours that the caller had already put
    // in the list also prevent this second scan.
    if (list.empty() && start > 0) grid.Scan(0, start, add);
}

// Floods the open cells of the lowest rows from the middle of the lowest, and collects what borders them.
void CrossBoard::GetEdgeBubbles(BubbleList& edge, int rowCount) const {
    const int lowest = GetHighY();
    const int highest = std::max(0, lowest - rowCount);
    const auto inRows = [&](BlockPoint point) { return point.y >= highest && point.y <= lowest; };

    PointList open;
    // The starting cell enters without the test for a bubble, so the flood begins even if that
    // cell is taken.
    open.Add({BubblesFooter::coordinate.width() / 2, lowest});
    // The list is both the queue and the record of visited cells, and it grows while the loop
    // runs.
    for (int i = 0; i < open.Count(); ++i) {
        PointList around;
        BubblesFooter::GetNeighborPoints(open[i], around);
        for (const BlockPoint point : around) {
            // AddUnique has to come last: it adds the cell, so taken cells and those outside the
            // rows must be refused before it. It fails for a cell that was already reached, which
            // ends the flood.
            if (!inRows(point) || grid.At(point) || !open.AddUnique(point)) continue;
            BubbleList bordering;
            GetNeighborBubbles(bordering, point.x, point.y);
            for (const auto& bubble : bordering) {
                if (inRows(bubble->GetIsPoint())) edge.AddUnique(bubble);
            }
        }
    }
}

// Prefers colours that an edge bubble shares with a neighbour, since these already lie side by
// side. If no pair shares a colour, the list takes the colours that were tried instead.
void CrossBoard::GetEdgeColors(SharedList<int>& list, int calculateColorLineCount) const {
    BubbleList edge;
    GetEdgeBubbles(edge, calculateColorLineCount);
    SharedList<int> seen;
    for (const auto& bubble : edge) {
        if (!IsColorType(bubble->type())) continue;
        BubbleList neighbors;
        GetNeighborBubbles(neighbors, bubble->mBubbleInfo->x, bubble->mBubbleInfo->y);
        AddMatchingColor(list, seen, bubble->color(), neighbors);
    }
    if (list.empty()) list = std::move(seen);
}

void CrossBoard::GetEdgeBubblePointsInScreen(PointList& list) const {
    const Coordinate& lattice = BubblesFooter::coordinate;
    const int lowest = GetHighY();
    const int aboveScreen = lowest - GetGridAreaY();
    // Starts one row below the lowest bubble, where a shot can still hang on, unless the grid ends
    // there. With the lowest in row 20 and 12 rows on screen, it runs from 21 up to 9.
    for (int y = std::min(lowest + 1, grid.height() - 1); y >= 0 && y > aboveScreen; --y) {
        // Nothing lands on the last cell of a short row.
        const int columns = lattice.IsShortRow(y) ? lattice.width() - 2 : lattice.width();
        for (int x = 0; x < columns; ++x) {
            // A bubble that is no longer in place leaves its cell free.
            if (const auto occupant = grid.At(x, y); occupant && occupant->IsInPlace()) continue;
            BubbleList holders;
            GetNeighborBubblesByState(holders, x, y);
            // The top row needs no holder, as a bubble in place there is a root for MarkRoots.
            if (y == 0 || !holders.empty()) list.Add({x, y});
        }
    }
}
