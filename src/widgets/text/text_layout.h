// Breaks text into lines.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/math.h"

class UIFont;

struct TextStyle {
    // The width of a character, without the spacing.
    float Advance(char32_t character) const;
    // Units per unit of the bitmap font.
    float BitmapScale() const;
    // Between two characters, and between two lines, each of which is `size` high.
    float LetterGap() const;
    float LineGap() const;

    // Null for the game's typeface.
    const UIFont* font = nullptr;
    float size = 0;
    Vector2 spacing;
};

struct TextLayout {
    struct Line {
        // The characters of the line, without the spaces at which it was wrapped.
        std::size_t begin, end;
        float width;
    };

    // Lines are wrapped to `width`, which may be infinite. There is at least one.
    TextLayout(std::u32string itsText, const TextStyle& itsStyle, float width);

    float HeightOf(std::size_t lineCount) const;
    Vector2 size() const;

    std::u32string text;
    TextStyle style;
    std::vector<Line> lines;
    // A word was too long for a line of its own.
    bool splitsWord = false;

private:
    std::size_t FindLineEnd(std::size_t begin, float width);
    float WidthOf(std::size_t begin, std::size_t end) const;
};
