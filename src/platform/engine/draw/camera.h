// An orthographic camera that looks along +z, with y up.
#pragma once

#include <vector>

#include "platform/engine/assets/image.h"
#include "platform/engine/scene.h"

class Camera final : public Component {
public:
    // The enabled cameras in drawing order: by depth.
    static std::vector<Ref<Camera>> All();
    // The first enabled camera tagged "MainCamera", else the first enabled one.
    static Ref<Camera> main();

    int pixelWidth() const;
    int pixelHeight() const;
    float PixelsPerUnit() const;
    // Screen points are pixels from the bottom left; their z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    bool SeesLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> layer & 1) != 0; }
    // Whether a world z lies between the near and the far plane.
    bool SeesDepth(float z) const;

    // Draws what this camera alone sees to an off-screen target of the screen's size, over its background
    // colour if it clears, else over nothing.
    Image RenderToImage() const;

    // Half the height of the view, in world units.
    float orthographicSize = 1;
    float nearClipPlane = -10;
    float farClipPlane = 10;
    float depth = 0;
    int cullingMask = -1;
    bool clearsBackground = true;
    Color backgroundColor = Color::CLEAR;

private:
    void OnEnable() override;
    void OnDisable() override;
};
