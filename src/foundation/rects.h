// Tests of points and rectangles against a rectangle.
#pragma once

#include "platform/engine/core/math.h"

// The left and lower edges belong to it, the right and upper ones do not.
constexpr bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.xMax() && point.y >= rect.y && point.y < rect.yMax();
}

// Rectangles that only touch do not overlap.
constexpr bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
