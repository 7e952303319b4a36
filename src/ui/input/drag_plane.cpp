#include "ui/input/drag_plane.h"

#include "widgets/events/ui_camera.h"

void DragPlane::Begin(Quaternion rotation) {
    mNormal = rotation * Vector3(0, 0, -1);
    mLastPos = UICamera::lastWorldPosition();
}

std::optional<Vector3> DragPlane::Follow(Vector2 screenOffset) {
    const UITouch* touch = UICamera::currentTouch();
    const Ref<Camera> camera = UICamera::currentCamera();
    // Every ray runs along z, so it misses only a plane that is seen edge on.
    if (!touch || !camera || std::abs(mNormal.z) < 1e-5f) return {};
    Vector3 offset = camera->ScreenToWorldPoint({touch->pos - screenOffset, 0}) - mLastPos;
    offset.z = -(offset.x * mNormal.x + offset.y * mNormal.y) / mNormal.z;
    mLastPos += offset;
    return offset;
}
