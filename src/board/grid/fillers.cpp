// Objects that cover several cells: each cell but the anchor's holds a filler that points back to it.
#include "board/grid/cross_board.h"

namespace {

using namespace BubbleType;

constexpr int FILLER_HITS = 3;

// Appends the cells beside the anchor's; a shape not named here adds none, and the object then
// covers a single cell.
void GetIceCubePoints(PointList& list, BlockPoint cell, int shape) {
    if (shape == IceShape::Triangle) BubblesFooter::GetIceCubeTriPoints(list, cell);
    if (shape == IceShape::Diamond) BubblesFooter::GetIceCubeDimondPoints(list, cell);
    if (shape == IceShape::Large) BubblesFooter::GetNeighborPoints(cell, list);
}

void GetWoodPoints(PointList& list, BlockPoint cell, int shape) {
    if (shape == WoodShape::Pair) BubblesFooter::GetWoodTwoPoints(list, cell);
    if (shape == WoodShape::Triangle) BubblesFooter::GetWoodTriPoints(list, cell);
    if (shape == WoodShape::Large) BubblesFooter::GetNeighborPoints(cell, list);
}

// Unlike the other shapes, a creature's keeps to the cells of the lattice.
void GetCreaturePoints(PointList& list, BlockPoint cell, int type) {
    PointList shape;
    if (type == Worm) {
        // A worm fills three whole rows: anchored in row 5, it takes rows 4, 6 and 5. The filter
        // below drops the anchor's own cell and the points that are no cells.
        for (const int y : {cell.y - 1, cell.y + 1, cell.y}) BubblesFooter::GetSameLinePoints({0, y}, shape);
    } else {
        BubblesFooter::GetNeighborPoints(cell, shape);
    }
    for (const BlockPoint point : shape) {
        if (point != cell && BubblesFooter::coordinate.Contains(point)) list.Add(point);
    }
}

}  // namespace

int CrossBoard::GetBoxingPoints(PointList& list, const BubbleData::Bubble& anchor) const {
    const BlockPoint cell{anchor.x, anchor.y};
    // Creatures are told by type alone and must be caught first, since the switch below would
    // treat them as balloons.
    if (IsOneOf(anchor.t, {Worm, TreeDemon, Owl, Snake})) {
        GetCreaturePoints(list, cell, anchor.t);
        return CreatureFiller;
    }
    if (!IsLargeGridBalloon(anchor)) return None;
    switch (anchor.t) {
        // For ice and wood the record's colour field holds the shape.
        case IceCube: GetIceCubePoints(list, cell, anchor.c); return IceFiller;
        case Wood: GetWoodPoints(list, cell, anchor.c); return WoodFiller;
        default: BubblesFooter::GetNeighborPoints(cell, list); return BalloonFiller;
    }
}

void CrossBoard::CreateFillers(Ref<BubbleWidget> anchor) {
    PointList points;
    const int fillerType = GetBoxingPoints(points, *anchor->mBubbleInfo);
    for (const BlockPoint point : points) {
        // Fillers go into `grid` whatever the anchor's layer, and push out what an earlier record
        // put there. A point out of range is logged and skipped, leaving the object with fewer
        // fillers.
        if (MakeRoom(point)) Occupy(grid, point, CreateBoxingItem(anchor, point, fillerType));
    }
}

Ref<BubbleWidget> CrossBoard::CreateBoxingItem(Ref<BubbleWidget> item, BlockPoint point, int t) {
    // A filler can lie lower than its anchor: one in row 8 raises the count of filled rows to 9.
    NoteFilled(point.y);
    const auto filler = CreateWidget({point.x, point.y, item->color(), t}, BUBBLE_DEPTH);
    // The link is the anchor's cell, not the widget, so it holds only while the anchor stays
    // there. Fillers are not enlisted; the anchor alone stands for the object in the lists.
    filler->mBoxingPoint = item->GetIsPoint();
    filler->mBrokenState = FILLER_HITS;
    return filler;
}
