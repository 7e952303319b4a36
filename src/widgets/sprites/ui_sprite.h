// A widget that shows one sprite of an atlas. An empty or unknown name draws nothing.
//
//     "UISprite": {"atlas": "atlases/Board", "spriteName": "button",
//                  "shader": null}       such as "Unlit/GrayShader", in place of the atlas's
//
// and the fields of UIBasicSprite and UIWidget.
#pragma once

#include <string>

#include "widgets/sprites/ui_atlas.h"
#include "widgets/sprites/ui_basic_sprite.h"

class UISprite : public UIBasicSprite {
public:
    Ref<UIAtlas> atlas() const { return mAtlas; }
    void SetAtlas(Hold<UIAtlas> atlas);
    const std::string& spriteName() const { return mSpriteName; }
    // The size stays, unless the widget has none yet.
    void SetSpriteName(std::string_view name);
    // Null when there is nothing to draw.
    const UISpriteData* GetAtlasSprite() const;

    Ref<Material> material() override;
    Ref<Texture> mainTexture() override;
    Ref<Shader> shader() override { return mShader; }
    Vector4 border() const override;
    Vector4 drawingDimensions() const override;

protected:
    void OnFill(UIQuads& quads) override;
    std::optional<Vector2> nativeSize() override;

private:
    friend TypeDescription<UISprite>;

    Hold<UIAtlas> mAtlas;
    std::string mSpriteName;
    Hold<Shader> mShader;
};
