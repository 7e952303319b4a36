// The components that draw with a material of their own, outside any panel.
#pragma once

#include <vector>

#include "platform/engine/draw/draw_list.h"

class Renderer : public Drawable {
public:
    // Above the widgets' draw calls, unless the material has a queue of its own.
    static constexpr int DEFAULT_QUEUE = 4000;

    Ref<Material> sharedMaterial() const { return mMaterial; }
    void SetSharedMaterial(Hold<Material> material);
    // This renderer's own copy of its material, made on first use; nothing without a material. The copy goes
    // with the renderer unless someone else holds it.
    Ref<Material> material();

    void Draw(const Camera& camera, DrawList& list) final;

protected:
    void OnDestroy() override;
    // Adds this frame's quads, in world space.
    virtual void BuildQuads() {}
    void AddCorner(Vector3 position, Vector2 uv, Color color);
    // `right` and `up` reach from the centre to the middles of two sides.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color);

private:
    friend TypeDescription<Renderer>;

    Hold<Material> mMaterial;
    bool mOwnsMaterial = false;
    std::vector<Vector3> mPositions;
    std::vector<Vector2> mUvs;
    std::vector<Color32> mColors;
};

// The material's texture as one quad around the object's origin.
class SpriteRenderer final : public Renderer {
public:
    Vector2 size{1};
    Color color;

private:
    void BuildQuads() override;
};

// A band through points, with the texture stretched along it. Widths are in world units.
class BandRenderer : public Renderer {
public:
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor;
    Color endColor;

protected:
    void AddBand(std::span<const Vector3> points);
};

class LineRenderer final : public BandRenderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;

private:
    void BuildQuads() override;
};

// The way that the object has come in the last `time` seconds; the band starts at the object.
class TrailRenderer final : public BandRenderer {
public:
    void Clear();

    float time = 0.3f;
    float minVertexDistance = 0.01f;

private:
    void LateUpdate() override;
    void OnDisable() override;
    void BuildQuads() override;

    // Newest first.
    std::vector<Vector3> mPoints;
    std::vector<double> mBirths;
};

// A tinted texture over the whole screen, above every camera's picture. It needs no camera and takes no input.
class RawImage final : public Component {
public:
    static const std::vector<RawImage*>& All();

    Hold<Texture> texture;
    Color color;

private:
    void OnEnable() override;
    void OnDisable() override;
};
