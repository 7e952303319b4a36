/*
 * Wraps a text to a given width and measures the result. The constructor walks through the text,
 * asks FindLineEnd where each line stops, and stores the line as a range of indices with its
 * width. Wrapping and WidthOf both add up the style's advances and letter gaps, so a line is
 * measured by the same rule that broke it.
 */
#include "widgets/text/text_layout.h"

#include "widgets/text/typeface.h"
#include "widgets/text/ui_font.h"

namespace {

// As fractions of the font size.
constexpr float LEADING = 0.2f;
constexpr float MISSING_GLYPH_WIDTH = 0.3f;

// From the radicals on, the scripts are those that are written without spaces.
constexpr char32_t FIRST_UNSPACED = 0x2E80;
constexpr std::u32string_view NEVER_BEGINS_LINE =
    U",.!?:;)%、。，．！？：；）」』】》〉”’…ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NEVER_ENDS_LINE = U"(（「『【《〈“‘";

// One character of an unspaced script is enough to allow a break: a line may break between 'a' and
// 'あ', but not between 'a' and 'b'.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ' || after == ' ') return true;
    if (before < FIRST_UNSPACED && after < FIRST_UNSPACED) return false;
    return NEVER_BEGINS_LINE.find(after) == std::u32string_view::npos &&
           NEVER_ENDS_LINE.find(before) == std::u32string_view::npos;
}

}  // namespace

float TextStyle::Advance(char32_t character) const {
    if (character < ' ') return 0;
    if (!font) return Typeface::Advance(character) * size;
    const UISpriteData* glyph = font->GetGlyph(character);
    return glyph ? glyph->rect.width * font->atlas->pixelSize() * BitmapScale() : MISSING_GLYPH_WIDTH * size;
}

float TextStyle::BitmapScale() const {
    return size / ToFloat(std::max(font->size, 1));
}

float TextStyle::LetterGap() const {
    return spacing.x + (font ? font->spacing * BitmapScale() : 0);
}

float TextStyle::LineGap() const {
    return spacing.y + (font ? 0 : LEADING * size);
}

TextLayout::TextLayout(std::u32string itsText, const TextStyle& itsStyle, float width)
    : text(std::move(itsText)), style(itsStyle) {
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = FindLineEnd(begin, width);
        std::size_t next = end + 1;
        if (end < text.size() && text[end] != '\n') {
            next = std::min(text.find_first_not_of(' ', end), text.size());
            // Stepping past the end keeps trailing spaces from adding an empty line. A newline
            // right after the wrap is swallowed too: when "ab \ncd" wraps at index 2, next goes
            // from 3 to 4 and no blank line appears.
            if (next == text.size() || text[next] == '\n') ++next;
            while (end > begin && text[end - 1] == ' ') --end;
        }
        lines.push_back({begin, end, WidthOf(begin, end)});
        begin = next;
    }
}

std::size_t TextLayout::FindLineEnd(std::size_t begin, float width) {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == '\n') return i;
        if (i > begin && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        pen += style.Advance(text[i]);
        // The first character is taken however narrow the width is. Without that, the constructor
        // would get the same index back and loop forever.
        if (pen > width && i > begin) {
            if (lastBreak > begin) return lastBreak;
            splitsWord = true;
            return i;
        }
        pen += style.LetterGap();
    }
    return text.size();
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += style.Advance(text[i]) + (i > begin ? style.LetterGap() : 0);
    return width;
}

// There is one gap fewer than there are lines: three lines of size 20 with a gap of 4 are 3 * 24 -
// 4 = 68 high.
float TextLayout::HeightOf(std::size_t lineCount) const {
    return ToFloat(lineCount) * (style.size + style.LineGap()) - style.LineGap();
}

Vector2 TextLayout::size() const {
    return {std::ranges::max(lines, {}, &Line::width).width, HeightOf(lines.size())};
}
