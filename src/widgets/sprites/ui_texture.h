// Widgets that show a whole texture, or a part of one. To the fields of UIBasicSprite and UIWidget they add
//
//     "uvRect": [0, 0, 1, 1]          the part shown
//     "border": [0, 0, 0, 0]          left, bottom, right, top in pixels, for slicing
//     "fixedAspect": false            shrinks what is drawn to the texture's shape
//     "material": null, "shader": null
//     "texture": "pictures/Logo"      UITexture only
#pragma once

#include "widgets/sprites/ui_basic_sprite.h"

// Everything but where the texture comes from. A subclass gives GetTexture, and calls MarkAsChanged when that
// would answer differently.
class UITextureBase : public UIBasicSprite {
public:
    virtual Ref<Texture> GetTexture() = 0;
    // GetTexture, or else the material's.
    Ref<Texture> mainTexture() final;

    Ref<Material> material() final { return mMaterial; }
    // Drops the shader.
    void SetMaterial(Hold<Material> material);
    // The material's, else the widget's own, which is the default shader until another is set.
    Ref<Shader> shader() final;
    // Drops the material, unless this is its shader.
    void SetShader(Hold<Shader> shader);

    Rect uvRect() const { return mRectUV; }
    void SetUvRect(Rect rect);
    Vector4 border() const final { return mBorder; }
    void SetBorder(Vector4 border);
    bool fixedAspect() const { return mFixedAspect; }
    void SetFixedAspect(bool fixed);

    // A side of an odd number of pixels is drawn one pixel short, as its widget is made one pixel longer.
    Vector4 drawingDimensions() const final;
    // The texture's size, rounded up to even. A tiled widget, or a sliced one with a border, keeps its own.
    void MakePixelPerfect() final;

protected:
    UITextureBase() = default;

    // Keeps the fixed aspect.
    void OnUpdate() override;
    // From a rectangle in pixels of a texture of that size.
    virtual Rect ToTextureCoordinates(Rect pixels, Vector2 textureSize) const;

private:
    friend TypeDescription<UITextureBase>;

    void OnFill(UIQuads& quads) final;
    std::optional<Vector2> nativeSize() final;

    Rect mRectUV{0, 0, 1, 1};
    Vector4 mBorder;
    bool mFixedAspect = false;
    Hold<Material> mMaterial;
    Hold<Shader> mShader;
};

class UITexture final : public UITextureBase {
public:
    Ref<Texture> GetTexture() override { return mTexture; }
    void SetMainTexture(Hold<Texture> texture);

private:
    friend TypeDescription<UITexture>;

    Hold<Texture> mTexture;
};
