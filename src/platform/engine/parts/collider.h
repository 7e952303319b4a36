// The shapes that touches hit.
#pragma once

#include <vector>

#include "platform/engine/scene.h"

class Camera;

// A box in its object's space, of which hits see the face toward the camera.
class Collider : public Component {
public:
    struct Hit {
        Ref<Collider> collider;
        Vector3 point;
    };

    // Replaces the list by the enabled colliders that the camera sees at a screen point, nearest first.
    static void HitsAt(const Camera& camera, Vector2 screenPoint, std::vector<Hit>& hits);

    Vector3 center;
    Vector3 size{1};

protected:
    Collider() = default;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {};

// The same shape, for templates that are laid out flat.
class BoxCollider2D final : public Collider {};
