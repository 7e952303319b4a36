// The plane on which a pressed object is dragged, and the point that the touch has reached on it.
#pragma once

#include <optional>

#include "platform/engine/core/math.h"

class DragPlane {
public:
    // Lays the plane through the UI camera's last hit, turned like the object.
    void Begin(Quaternion rotation);
    // Moves on to the point under the current touch less `screenOffset`, and returns the way there in world
    // space. Nothing when the touch's ray misses the plane.
    std::optional<Vector3> Follow(Vector2 screenOffset);

private:
    Vector3 mNormal{0, 0, -1};
    Vector3 mLastPos;
};
