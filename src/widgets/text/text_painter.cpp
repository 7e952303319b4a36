/*
 * Places the lines of a finished layout in a box, with y pointing up, and adds quads for their
 * glyphs and for a caret. The constructor settles the pixel size of the glyphs; Paint and
 * PaintCaret then start at OriginOf and move the pen by the advances and gaps that the layout was
 * measured with. The layout is held by reference, so it has to outlive the painter.
 */
#include "widgets/text/text_painter.h"

#include "widgets/text/glyph_cache.h"
#include "widgets/text/ui_font.h"

namespace {

// Above the bottom of the line, as a fraction of the font size; it centres capitals and digits.
constexpr float BASELINE = 0.16f;
constexpr float CARET_WIDTH = 2;

}  // namespace

// The scale is derived again from the rounded pixel size, so that a glyph's pixels map back to its
// size in units: size 20 at 1.33 pixels per unit gives 27 pixels and a scale of 1.35. The style's
// size must not be zero.
TextPainter::TextPainter(const TextLayout& layout, Rect box, Vector2 alignment, float pixelsPerUnit)
    : mLayout(layout),
      mBox(box),
      mAlignment(alignment),
      mPixelSize(std::clamp(RoundToInt(layout.style.size * pixelsPerUnit), 1, GlyphCache::LARGEST_GLYPH)),
      mPixelsPerUnit(ToFloat(mPixelSize) / layout.style.size) {}

// Two lines of size 20 with a gap of 4, centred in a box from 0 to 100, are 44 high and have their
// top at 72. Their origins are at 72 - 20 = 52 and 72 - 44 = 28.
Vector2 TextPainter::OriginOf(std::size_t line) const {
    const float height = mLayout.HeightOf(mLayout.lines.size());
    const float top = mBox.y + (mBox.height - height) * mAlignment.y + height;
    return {mBox.x + (mBox.width - mLayout.lines[line].width) * mAlignment.x, top - mLayout.HeightOf(line + 1)};
}

void TextPainter::Paint(UIQuads& quads, const Coat& coat) const {
    for (std::size_t line = 0; line < mLayout.lines.size(); ++line) {
        Vector2 pen = OriginOf(line) + coat.offset;
        for (std::size_t i = mLayout.lines[line].begin; i < mLayout.lines[line].end; ++i) {
            const char32_t character = mLayout.text[i];
            if (character >= ' ') PaintGlyph(quads, character, pen, coat);
            pen.x += mLayout.style.Advance(character) + mLayout.style.LetterGap();
        }
    }
}

void TextPainter::PaintGlyph(UIQuads& quads, char32_t character, Vector2 pen, const Coat& coat) const {
    const TextStyle& style = mLayout.style;
    Glyph glyph;
    if (!style.font) {
        glyph = GlyphCache::Get(character, mPixelSize, std::min(coat.outline, style.size / 2) * mPixelsPerUnit);
        // On whole pixels, where a glyph is sharp.
        const Vector2 origin = glm::round((pen + Vector2(0, BASELINE * style.size)) * mPixelsPerUnit);
        glyph.area = (glyph.area + Vector4(origin, origin)) / mPixelsPerUnit;
    } else if (const UISpriteData* sprite = style.font->GetGlyph(character)) {
        const Vector2 size =
            Vector2(sprite->rect.width, sprite->rect.height) * style.font->atlas->pixelSize() * style.BitmapScale();
        glyph.area = EdgesOf({pen.x, pen.y + (style.size - size.y) / 2, size.x, size.y});
        glyph.uv = EdgesOf(sprite->UvRect(*style.font->atlas->texture()));
    }
    if (glyph.area.x == glyph.area.z) return;
    // Measured from the bottom of the line, not of the glyph, so that neighbouring glyphs share
    // one gradient: at size 20, an edge 5 above the bottom lies a quarter of the way to the top
    // colour.
    const auto colorAt = [&](float y) { return Lerp(coat.bottom, coat.top, (y - pen.y) / style.size).ToColor32(); };
    quads.Add(glyph.area, glyph.uv, colorAt(glyph.area.y), colorAt(glyph.area.w));
}

void TextPainter::PaintCaret(UIQuads& quads, std::size_t index, Color color) const {
    // The last line that begins at or before the index has the caret. An index among the spaces
    // dropped at a wrap falls at the end of the line before them.
    std::size_t line = 0;
    while (line + 1 < mLayout.lines.size() && mLayout.lines[line + 1].begin <= index) ++line;
    Vector2 pen = OriginOf(line);
    for (std::size_t i = mLayout.lines[line].begin; i < std::min(index, mLayout.lines[line].end); ++i) {
        pen.x += mLayout.style.Advance(mLayout.text[i]) + mLayout.style.LetterGap();
    }
    quads.Add(EdgesOf({std::round(pen.x), pen.y, CARET_WIDTH, mLayout.style.size}), GlyphCache::SolidUv(),
              color.ToColor32());
}
