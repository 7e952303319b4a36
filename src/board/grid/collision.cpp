// What a step of a shot runs into.
#include "board/grid/cross_board.h"

namespace {

// In bubble sizes. Less than two radii, so that a shot slips through a narrow gap.
constexpr float COLLISION_RADIUS = 0.58f;

}  // namespace

// Only the bubbles around the step's midpoint are tested, so a step must stay short against a
// cell, or bubbles near its ends go unseen. The hits come in the order of the neighbour points,
// not by distance.
void CrossBoard::GetTouchedBubbles(BubbleList& list, Vector3 startPos, Vector3 endPos) const {
    const float radius = BubblesFooter::zoom * BubblesFooter::PixelSizeF * COLLISION_RADIUS;
    const Ref<Transform> shotSpace = TopSticker->transform();
    const Matrix toShotSpace = shotSpace->worldToLocal();
    // The step is in the space of TopSticker, but cells are counted in the board's own, which
    // moves as the board scrolls.
    const Vector3 middle =
        MultiplyPoint(transform()->worldToLocal() * shotSpace->localToWorld(), (startPos + endPos) * 0.5f);
    const BlockPoint cell = BubblesFooter::coordinate.WorldToPuzzle(middle);

    PointList candidates;
    BubblesFooter::GetNeighborPoints(cell, candidates);
    candidates.Add(cell);
    for (const BlockPoint point : candidates) {
        // Get gives nothing for a neighbour that is no cell, so the borders need no check here.
        const auto bubble = Get(point);
        if (!bubble || !bubble->IsInPlace()) continue;
        const Vector2 centre(toShotSpace * bubble->transform()->localToWorld()[3]);
        if (BubblesFooter::GetDistancePointToLine(centre, startPos, endPos) <= radius) list.Add(bubble);
    }
}

bool CrossBoard::IsCollidingBubble(Vector3 startPos, Vector3 endPos) const {
    BubbleList touched;
    GetTouchedBubbles(touched, startPos, endPos);
    return std::ranges::any_of(touched, [this](const auto& bubble) {
        return !bubble->GetIsGhostDisable() && !IsOvergoType(GetCover(bubble->GetIsPoint()), *bubble->mBubbleInfo);
    });
}

// A bubble that stops the shot ends the search at once and is not itself added. The null cover
// makes the test depend on the bubble alone.
bool CrossBoard::GetCollidingArea(BubbleList& list, Vector3 startPos, Vector3 endPos) const {
    BubbleList touched;
    GetTouchedBubbles(touched, startPos, endPos);
    for (const auto& bubble : touched) {
        if (!IsOvergoType(nullptr, *bubble->mBubbleInfo)) return true;
        list.Add(bubble);
    }
    return false;
}
