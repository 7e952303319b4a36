// An atlas: named sprites on the main texture of one material. It is a data asset:
//
//     {"type": "UIAtlas",
//      "material": "atlases/BoardMaterial",      or the material's fields in place; or else
//      "fileUri": "atlases/BoardMaterial",       the asset name by which it is loaded on first use
//      "lazy": false,                            with "fileUri": it may be unloaded while nothing draws it
//      "pixelSize": 1,                           units per pixel: 0.5 for pictures drawn at twice their size
//      "replacement": null,                      an atlas that stands in for this one
//      "sprites": {"button": {"rect": [x, y, width, height],              pixels from the texture's top left
//                             "padding": [left, bottom, right, top],      clear pixels trimmed off; optional
//                             "border": [left, bottom, right, top]}}}     pixels, for slicing; optional
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/material.h"

struct UISpriteData {
    static void Describe(RecordFields<UISpriteData>& fields);

    // Its rectangle in the texture coordinates of the atlas's texture.
    Rect UvRect(const Texture& texture) const;

    // In pixels, as it was drawn: with its padding.
    Vector2 size() const { return {padding.x + rect.width + padding.z, padding.y + rect.height + padding.w}; }

    Rect rect;
    Vector4 border;
    Vector4 padding;
};

class UIAtlas final : public Asset {
public:
    // These follow the replacements to the last atlas.
    // Null for an unknown name, which a warning names once: a template, an update's above all, or a script has asked
    // for a sprite that is not there, and it draws nothing.
    const UISpriteData* GetSprite(std::string_view name);
    // The names with that beginning, sorted with their numbers by value: "run_2" comes before "run_10".
    std::vector<std::string> GetListOfSprites(std::string_view prefix = {});
    float pixelSize();
    Ref<Material> spriteMaterial();
    Ref<Texture> texture();

    void AddSprite(std::string name, UISpriteData sprite) { mSprites[std::move(name)] = sprite; }
    void SetSpriteMaterial(Hold<Material> material) { mMaterial = std::move(material); }

    // This atlas's own material, loaded when needed.
    Ref<Material> GetMaterial();
    // After one failure it does not try again until the name changes.
    Hold<Material> LoadMaterial();
    const std::string& fileUri() const { return mUri; }
    void SetFileUri(std::string uri);

    bool IsLazyAtlas() const { return mLazy; }
    void SetLazy(bool lazy) { mLazy = lazy; }
    // The texture of a lazy atlas, if it is loaded now.
    Ref<Texture> GetTexture() const;
    // Destroys a lazy atlas's material and texture. False when they are not loaded.
    bool UnloadData();
    // The same, unless a draw call still draws the texture.
    bool Unload();

private:
    friend TypeDescription<UIAtlas>;

    UIAtlas& Last();

    NamedValues<UISpriteData> mSprites;
    std::set<std::string, std::less<>> mMissing;
    float mPixelSize = 1;
    Hold<UIAtlas> mReplacement;
    bool mLazy = false;
    std::string mUri;
    Ref<Material> mWeakMaterial;
    bool mLazyFail = false;
    Hold<Material> mMaterial;
};
