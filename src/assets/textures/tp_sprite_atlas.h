// A sheet of named sprites, for content that is not drawn by widgets:
//
//     "TPSpriteAtlas": {"spriteTexture": "png/Coins", "spriteList": [{"spriteName": "coin", "rect": [0, 0, 32, 32]}]}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/containers/text_map.h"
#include "platform/engine/assets/texture.h"
#include "platform/engine/scene.h"

class Sprite final : public Asset {
public:
    const std::string& name() const override { return spriteName; }
    void SetName(std::string name) override { spriteName = std::move(name); }

    std::string spriteName;
    // In pixels of its sheet.
    Rect rect;
};

class TPSpriteAtlas final : public Component {
public:
    const std::vector<Hold<Sprite>>& spriteList() const { return mSprites; }
    void SetSpriteList(std::vector<Hold<Sprite>> sprites);
    void SortAlphabetically();
    // For after a sprite was renamed.
    void MarkSpriteListAsChanged() { mSpriteIndices.clear(); }

    // The last sprite of that name.
    Ref<Sprite> GetSprite(std::string_view name);
    // That very name if a sprite has it, else any name that begins so.
    std::optional<std::string> GetRandomSprite(std::string_view startsWith);
    // The one name that equals `match`, else all that contain each of its words; case is ignored.
    std::vector<std::string> GetListOfSprites(std::string_view match = {}) const;

    Hold<Texture> spriteTexture;

private:
    friend TypeDescription<TPSpriteAtlas>;

    std::vector<Hold<Sprite>> mSprites;
    // Empty until it is needed.
    TextMap<Ref<Sprite>> mSpriteIndices;
};
