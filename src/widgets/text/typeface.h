// The game's typeface: a Latin face, and a Chinese and Japanese one that is opened when a character calls for it.
// Both are built-in resources. They stay open until the engine ends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/assets/image.h"

// White, with the shape in its alpha.
struct GlyphImage {
    Image image;
    // From the pen on the baseline to the picture's bottom left.
    glm::ivec2 offset;
};

class Typeface {
public:
    static constexpr std::string_view LATIN = "fonts/latin";
    static constexpr std::string_view CJK = "fonts/cjk";
    using Source = std::function<std::optional<std::string>(std::string_view name)>;

    // For a program without a package: gives the font files in place of the resources, until the engine ends.
    static void SetSource(Source source);

    // How far the pen moves, as a fraction of the font size. It is the same at every size, and so is a layout.
    static float Advance(char32_t character);
    // Grown by `outline` pixels on all sides. Empty for a space, and when there is no font.
    static GlyphImage Rasterize(char32_t character, int pixelSize, float outline);
};
