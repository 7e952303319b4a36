// What is to be drawn in a frame, and the components that contribute to it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/assets/material.h"
#include "platform/engine/scene.h"

class Camera;

// A rectangle in world space outside which nothing shows; alpha fades out over `softness` inside its edges.
struct ClipRegion {
    Vector2 min, max;
    Vector2 softness;
};

// Quads of four corners each, in either winding. What it points to must stay until the drawing is over.
struct DrawCall {
    std::span<const Vector3> positions;
    std::span<const Vector2> uvs;
    std::span<const Color32> colors;
    Matrix toWorld{1};
    // May be null. Its shader and main texture serve where the two below are null.
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    // With no texture at all the quads are filled with their colours.
    const Texture* texture = nullptr;
    // Lower queues are drawn first; within one queue, calls keep the order in which they were added.
    int renderQueue = Material::DEFAULT_QUEUE;
    std::optional<ClipRegion> clip;
};

using DrawList = std::vector<DrawCall>;

// A component that draws while it is active and enabled. A subclass that overrides OnEnable or OnDisable
// calls these.
class Drawable : public Component {
public:
    // Asked once per camera that sees the object's layer, and only when a picture is really being made.
    // It must not change the scene.
    virtual void Draw(const Camera& camera, DrawList& list) = 0;

    // In the order in which they were enabled.
    static const std::vector<Drawable*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
