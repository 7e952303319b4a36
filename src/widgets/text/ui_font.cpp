/*
 * Describes a bitmap font's fields for loading and finds the sprite of a character by name in the
 * font's atlas.
 */
#include "widgets/text/ui_font.h"

#include "widgets/text/code_points.h"

REGISTER_TYPE(UIFont, Component, "UIFont") {
    type.Field("atlas", &UIFont::atlas)
        .Field("size", &UIFont::size)
        .Field("spacing", &UIFont::spacing)
        .Field("glyphs", &UIFont::glyphs);
}

// Also null without an atlas, so a caller that gets a glyph may use the atlas.
const UISpriteData* UIFont::GetGlyph(char32_t character) const {
    const auto found = glyphs.find(FromCodePoints({&character, 1}));
    return atlas && found != glyphs.end() ? atlas->GetSprite(found->second) : nullptr;
}
