// The two side walls, as the centre of a shot meets them, in the space of the board's TopSticker.
#pragma once

#include <optional>

#include "board/model/lattice.h"

class ShotWalls {
public:
    ShotWalls(float left, float right, float bottom, float top)
        : mLeft(left), mRight(right), mBottom(bottom), mTop(top) {}

    // Only the wall ahead counts: a point of reflection may lie a rounding error beyond the wall that it leaves.
    std::optional<Vector3> Hit(Vector3 from, Vector3 to) const {
        const float x = to.x < from.x ? mLeft : mRight;
        const Vector3 crossing = BubblesFooter::GetIntersectPoint(from, to, {x, mBottom}, {x, mTop});
        return crossing == Vector3(0) ? std::nullopt : std::optional(crossing);
    }

private:
    float mLeft, mRight, mBottom, mTop;
};
