/*
 * Draws a texture, or the part of it in uvRect, while subclasses decide where it comes from. A
 * material and a shader of the widget's own replace each other when set. With a fixed aspect,
 * OnUpdate narrows the draw region, drawingDimensions applies it, and OnFill draws into the result
 * through Fill.
 */
#include "widgets/sprites/ui_texture.h"

#include "widgets/ui_geometry.h"
#include "widgets/widget_assets.h"

REGISTER_TYPE(UITextureBase, UIBasicSprite, "UITextureBase") {
    type.Field("uvRect", &UITextureBase::mRectUV)
        .Field("border", &UITextureBase::mBorder)
        .Field("fixedAspect", &UITextureBase::mFixedAspect)
        .Field("material", &UITextureBase::mMaterial)
        .Field("shader", &UITextureBase::mShader);
}

REGISTER_TYPE(UITexture, UITextureBase, "UITexture") {
    type.Field("texture", &UITexture::mTexture);
}

Ref<Texture> UITextureBase::mainTexture() {
    if (const Ref<Texture> texture = GetTexture()) return texture;
    return mMaterial ? mMaterial->mainTexture : nullptr;
}

void UITextureBase::SetMaterial(Hold<Material> material) {
    // Only a real change drops the shader, so setting null where there is no material keeps it.
    if (Change(mMaterial, material)) mShader = {};
}

Ref<Shader> UITextureBase::shader() {
    if (mMaterial) return mMaterial->shader;
    // The default is looked up on the first request and then held like a shader that was set.
    if (!mShader) mShader = WidgetAssets::Get().FindShader(Shader::DEFAULT);
    return mShader;
}

void UITextureBase::SetShader(Hold<Shader> shader) {
    // Must run before the fields are written, as it compares with the shader now in effect.
    if (shader == (mMaterial ? mMaterial->shader : mShader)) return;
    mShader = std::move(shader);
    mMaterial = {};
    // The two fields are assigned directly and not through Change, so the change is announced
    // here.
    MarkAsChanged();
}

void UITextureBase::SetUvRect(Rect rect) {
    Change(mRectUV, rect);
}

void UITextureBase::SetBorder(Vector4 border) {
    if (!NearlyEqual(mBorder, border)) Change(mBorder, border);
}

void UITextureBase::SetFixedAspect(bool fixed) {
    // Once the aspect is off, OnUpdate no longer writes the region, and its last margins would
    // stay without this reset.
    if (Change(mFixedAspect, fixed)) SetDrawRegion({0, 0, 1, 1});
}

Vector4 UITextureBase::drawingDimensions() const {
    Vector4 edges = EdgesOf(localRect());
    // Asking for the texture may load it, which changes nothing that a caller can see.
    const Ref<Texture> texture = const_cast<UITextureBase*>(this)->mainTexture();
    if (texture && (type() == Type::Simple || type() == Type::Filled)) {
        // The size of one texture pixel in local units: 101 pixels across a side of 102 give about
        // 1.01. An even count gives 0, and so does a count of zero, which never reaches the
        // division.
        const auto pad = [](int side, int pixels) { return pixels & 1 ? ToFloat(side) / ToFloat(pixels) : 0; };
        const float padX = pad(width(), texture->width());
        const float padY = pad(height(), texture->height());
        // The strip comes off the picture's right side, which lies on the left when flipped.
        edges += flipsX() ? Vector4(padX, 0, 0, 0) : Vector4(0, 0, -padX, 0);
        edges += flipsY() ? Vector4(0, padY, 0, 0) : Vector4(0, 0, 0, -padY);
    }
    return ApplyDrawRegion(edges, mFixedAspect ? Vector2(0) : BorderSize());
}

std::optional<Vector2> UITextureBase::nativeSize() {
    const Ref<Texture> texture = mainTexture();
    if (!texture) return {};
    // 101 becomes 102, and 100 stays.
    const auto even = [](int pixels) { return pixels + (pixels & 1); };
    return Vector2(even(texture->width()), even(texture->height()));
}

void UITextureBase::MakePixelPerfect() {
    if (type() == Type::Tiled) return;
    if (type() == Type::Simple || type() == Type::Filled || !hasBorder()) UIWidget::MakePixelPerfect();
}

void UITextureBase::OnUpdate() {
    const std::optional<Vector2> native = mFixedAspect ? nativeSize() : std::nullopt;
    // Both the aspect and the margins divide by these sizes.
    if (!native || native->y <= 0 || width() <= 0 || height() <= 0) return;
    const float aspect = native->x / native->y;
    const Vector2 size(width(), height());
    // The region is in fractions of the widget. A square texture in a widget of 200 by 100 leaves
    // (200 - 100) / 200 / 2 = 0.25 free on each side, so it is drawn from 0.25 to 0.75. The shape
    // is that of the whole texture, whatever uvRect shows.
    if (aspect < size.x / size.y) {
        const float margin = (size.x - aspect * size.y) / size.x * 0.5f;
        SetDrawRegion({margin, 0, 1 - margin, 1});
    } else {
        const float margin = (size.y - size.x / aspect) / size.y * 0.5f;
        SetDrawRegion({0, margin, 1, 1 - margin});
    }
}

Rect UITextureBase::ToTextureCoordinates(Rect pixels, Vector2 textureSize) const {
    return {pixels.x / textureSize.x, pixels.y / textureSize.y, pixels.width / textureSize.x,
            pixels.height / textureSize.y};
}

void UITextureBase::OnFill(UIQuads& quads) {
    const Ref<Texture> texture = mainTexture();
    if (!texture || texture->width() == 0 || texture->height() == 0) return;
    const Vector2 size(texture->width(), texture->height());
    // Goes to pixels because the border is in pixels: half of a 256 wide texture is 128, and
    // borders of 10 on both sides leave a middle of 108.
    const Rect outer{mRectUV.x * size.x, mRectUV.y * size.y, mRectUV.width * size.x, mRectUV.height * size.y};
    const Vector2 middle = Vector2(outer.width, outer.height) - BorderSize();
    const Rect inner{outer.x + mBorder.x, outer.y + mBorder.y, middle.x, middle.y};
    // The middle doubles as the tile size, so a tiled texture pixel covers one local unit.
    Fill(quads, ToTextureCoordinates(outer, size), ToTextureCoordinates(inner, size), middle);
}

void UITexture::SetMainTexture(Hold<Texture> texture) {
    Change(mTexture, texture);
}
