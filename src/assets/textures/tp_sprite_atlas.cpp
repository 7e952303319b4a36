/*
 * Looks up sprites of a sheet by name, by prefix or by search words. The list is the source of
 * truth, and mSpriteIndices is a cache that GetSprite fills from it, so whatever changes the list
 * or a name must clear the cache.
 */
#include "assets/textures/tp_sprite_atlas.h"

#include <algorithm>

#include "foundation/text/strings.h"
#include "platform/pack/ascii.h"

void TPSpriteAtlas::SetSpriteList(std::vector<Hold<Sprite>> sprites) {
    mSprites = std::move(sprites);
    MarkSpriteListAsChanged();
}

void TPSpriteAtlas::SortAlphabetically() {
    const auto sortKey = [](const Hold<Sprite>& sprite) { return sprite ? ToLowerAscii(sprite->name()) : ""; };
    // Null entries sort first, under an empty key. The stable sort keeps sprites of equal name in
    // order, so GetSprite still finds the same one.
    std::ranges::stable_sort(mSprites, {}, sortKey);
    MarkSpriteListAsChanged();
}

Ref<Sprite> TPSpriteAtlas::GetSprite(std::string_view name) {
    if (name.empty()) return {};
    // Only a missing name rebuilds the index; a stale entry would be returned as it is. Later
    // duplicates overwrite earlier ones.
    if (!mSpriteIndices.contains(name)) {
        mSpriteIndices.clear();
        for (const Hold<Sprite>& sprite : mSprites) {
            if (sprite) mSpriteIndices[sprite->name()] = sprite;
        }
    }
    const auto found = mSpriteIndices.find(name);
    return found == mSpriteIndices.end() ? nullptr : found->second;
}

std::optional<std::string> TPSpriteAtlas::GetRandomSprite(std::string_view startsWith) {
    if (GetSprite(startsWith)) return std::string(startsWith);
    std::vector<std::string> names = GetListOfSprites();
    // Unlike the search, the prefix is case-sensitive. An empty prefix keeps every name.
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(startsWith); });
    if (names.empty()) return std::nullopt;
    return names[static_cast<std::size_t>(Random::Looks().Range(0, static_cast<int>(names.size())))];
}

std::vector<std::string> TPSpriteAtlas::GetListOfSprites(std::string_view match) const {
    const std::vector<std::string> words = SplitText(ToLowerAscii(match), " ");
    std::vector<std::string> names;
    for (const Hold<Sprite>& sprite : mSprites) {
        if (!sprite || sprite->name().empty()) continue;
        // An exact match drops what was gathered so far. With CoinGold and Coin in the list,
        // "coin" gives Coin alone, while "go co" gives CoinGold.
        if (EqualsIgnoreCase(sprite->name(), match)) return {sprite->name()};
        const std::string lower = ToLowerAscii(sprite->name());
        const auto isInName = [&](const std::string& word) { return lower.find(word) != std::string::npos; };
        if (std::ranges::all_of(words, isInName)) names.push_back(sprite->name());
    }
    return names;
}

REGISTER_TYPE(Sprite, Asset, "Kestrix.Sprite") {
    type.Field("spriteName", &Sprite::spriteName).Field("rect", &Sprite::rect);
}

REGISTER_TYPE(TPSpriteAtlas, Component, "TPSpriteAtlas") {
    type.Field("spriteTexture", &TPSpriteAtlas::spriteTexture).Field("spriteList", &TPSpriteAtlas::mSprites);
}
