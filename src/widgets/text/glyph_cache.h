// The glyphs of the game's typeface that are in use, on one texture so that labels are drawn together.
// When that page is full a fresh one takes its place, and the labels fill it again with what they still show.
#pragma once

#include "platform/engine/assets/texture.h"

struct Glyph {
    // Left, bottom, right, top: in pixels from the pen, and on the page. All 0 for a glyph without a shape.
    Vector4 area;
    Vector4 uv;
};

class GlyphCache {
public:
    static constexpr int LARGEST_GLYPH = 320;

    static Ref<Texture> page();
    // May turn the page, after which the glyphs got before are not on it.
    static Glyph Get(char32_t character, int pixelSize, float outline);
    // Texture coordinates at which every page is opaque white.
    static Vector4 SolidUv();
};
