/*
 * Draws one atlas sprite by finding it by name and passing its rectangles to Fill. The lookup is
 * repeated for each border, size, dimension or fill request and its result is not stored, so
 * without a sprite these give a zero border, no native size, unpadded edges and no quads.
 */
#include "widgets/sprites/ui_sprite.h"

#include "widgets/ui_geometry.h"

REGISTER_TYPE(UISprite, UIBasicSprite, "UISprite") {
    type.Field("atlas", &UISprite::mAtlas)
        .Field("spriteName", &UISprite::mSpriteName)
        .Field("shader", &UISprite::mShader);
}

void UISprite::SetAtlas(Hold<UIAtlas> atlas) {
    Change(mAtlas, atlas);
}

void UISprite::SetSpriteName(std::string_view name) {
    Change(mSpriteName, name);
}

const UISpriteData* UISprite::GetAtlasSprite() const {
    return mAtlas && !mSpriteName.empty() ? mAtlas->GetSprite(mSpriteName) : nullptr;
}

Ref<Material> UISprite::material() {
    return mAtlas ? mAtlas->spriteMaterial() : nullptr;
}

Ref<Texture> UISprite::mainTexture() {
    return mAtlas ? mAtlas->texture() : nullptr;
}

Vector4 UISprite::border() const {
    const UISpriteData* sprite = GetAtlasSprite();
    // A sprite is found only through the atlas, so mAtlas is set whenever sprite is.
    return sprite ? sprite->border * mAtlas->pixelSize() : Vector4(0);
}

Vector4 UISprite::drawingDimensions() const {
    const bool sliced = type() == Type::Sliced || type() == Type::Advanced;
    const Rect whole = localRect();
    Vector4 edges = EdgesOf(whole);
    if (const UISpriteData* sprite = GetAtlasSprite();
        sprite && sprite->padding != Vector4(0) && type() != Type::Tiled) {
        // Padding is in sprite pixels and is stretched with the widget: a left padding of 5 on a
        // sprite 100 wide moves the edge by 10 in a widget of 200.
        const Vector2 scale = Vector2(whole.width, whole.height) / sprite->size();
        edges += Flipped(sprite->padding) * Vector4(scale, -scale);
    }
    return ApplyDrawRegion(edges, sliced ? BorderSize() : Vector2(0));
}

std::optional<Vector2> UISprite::nativeSize() {
    const UISpriteData* sprite = GetAtlasSprite();
    if (!sprite) return {};
    return sprite->size() * mAtlas->pixelSize();
}

void UISprite::OnFill(UIQuads& quads) {
    const UISpriteData* sprite = GetAtlasSprite();
    const Ref<Texture> texture = sprite ? mainTexture() : nullptr;
    if (!texture) return;
    const Rect outer = sprite->rect;
    const Vector4 sides = sprite->border;
    // The top border is added to y, since y runs downwards in the atlas rectangle: y 10 and height
    // 50 with 8 on top and 4 below give y 18 and height 38.
    const UISpriteData inner{.rect = {outer.x + sides.x, outer.y + sides.w, outer.width - sides.x - sides.z,
                                      outer.height - sides.y - sides.w}};
    Fill(quads, sprite->UvRect(*texture), inner.UvRect(*texture),
         Vector2(inner.rect.width, inner.rect.height) * mAtlas->pixelSize());
}
