/*
 * Keeps one shared list of the enabled colliders, which the enable and disable hooks maintain, and
 * searches it in HitsAt for the boxes under a screen point.
 */
#include "platform/engine/parts/collider.h"

#include "platform/engine/draw/camera.h"

namespace {
// Plain pointers, so a collider has to leave in OnDisable before it is freed.
std::vector<Collider*> gColliders;
}

REGISTER_TYPE(Collider, Component, "Kestrix.Collider") {
    type.Field("center", &Collider::center).Field("size", &Collider::size);
}

REGISTER_TYPE(BoxCollider, Collider, "Kestrix.BoxCollider") {}

REGISTER_TYPE(BoxCollider2D, Collider, "Kestrix.BoxCollider2D") {}

void Collider::HitsAt(const Camera& camera, Vector2 screenPoint, std::vector<Hit>& hits) {
    hits.clear();
    const Vector2 point = camera.ScreenToWorldPoint({screenPoint, 0});
    const auto cross = [](Vector2 a, Vector2 b) { return double{a.x} * b.y - double{a.y} * b.x; };
    for (Collider* collider : gColliders) {
        const Matrix& toWorld = collider->transform()->localToWorld();
        const Vector3 middle = MultiplyPoint(toWorld, collider->center);
        if (!camera.SeesLayer(collider->gameObject()->layer()) || !camera.SeesDepth(middle.z)) continue;

        const Vector2 across = MultiplyVector(toWorld, {collider->size.x, 0, 0});
        const Vector2 up = MultiplyVector(toWorld, {0, collider->size.y, 0});
        const Vector2 offset = point - Vector2(middle);
        // The point is inside while its offset is at most half of across and half of up. With
        // across (2, 0) and up (0, 4), half is 4; an offset of (1, 0) gives 4 and 0, so the edge
        // still counts.
        const double half = std::abs(cross(across, up)) / 2;
        if (half > 0 && std::abs(cross(offset, up)) <= half && std::abs(cross(across, offset)) <= half) {
            const Hit hit{collider, {point, middle.z}};
            // Boxes of equal depth stay in the order in which they were enabled.
            hits.insert(std::ranges::upper_bound(hits, middle.z, {}, [](const Hit& h) { return h.point.z; }), hit);
        }
    }
}

void Collider::OnEnable() {
    gColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(gColliders, this);
}
