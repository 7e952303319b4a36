// Turns laid-out text into quads.
#pragma once

#include "widgets/text/text_layout.h"
#include "widgets/ui_geometry.h"

class TextPainter {
public:
    // One coat of the text: its shadow, its outline or its face.
    struct Coat {
        // At the bottom and at the top of each line.
        Color bottom, top;
        Vector2 offset;
        float outline = 0;
    };

    // `alignment` says where in the box the text lies, from (0, 0) at the bottom left to (1, 1).
    TextPainter(const TextLayout& layout, Rect box, Vector2 alignment, float pixelsPerUnit);

    void Paint(UIQuads& quads, const Coat& coat) const;
    void PaintCaret(UIQuads& quads, std::size_t index, Color color) const;

private:
    // The bottom left of a line.
    Vector2 OriginOf(std::size_t line) const;
    void PaintGlyph(UIQuads& quads, char32_t character, Vector2 pen, const Coat& coat) const;

    const TextLayout& mLayout;
    Rect mBox;
    Vector2 mAlignment;
    int mPixelSize;
    float mPixelsPerUnit;
};
