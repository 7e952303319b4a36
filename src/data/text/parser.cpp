/*
 * Cuts a text into cells and rows in one pass and hands them to the AppendText and AppendLine of a
 * derived class. The cells are views into the caller's buffer, which quoted cells overwrite while
 * they are unescaped, so the buffer must be writable and outlive any view that is kept. The
 * helpers at the end decode single cells and count title columns.
 */
#include "data/text/parser.h"

#include <algorithm>
#include <cstdint>

namespace Ostrel::Excel {
namespace {

constexpr char QUOTE = '"';

bool IsSeparator(char c) {
    return c == '\t' || c == '\n' || c == '\r';
}

struct Cursor {
    char* next;
    char* end;

    bool AtEnd() const { return next == end; }
    bool At(char c) const { return next != end && *next == c; }
    bool Take(char c) {
        const bool found = At(c);
        if (found) ++next;
        return found;
    }
    void EndText() { next = end; }
};

RawText ReadPlainCell(Cursor& cursor, Source source) {
    char* const start = cursor.next;
    cursor.next = std::find_if(start, cursor.end,
                               [source](char c) { return IsSeparator(c) || (c == '\0' && source == Source::Bytes); });
    const RawText cell(start, cursor.next);
    // The scan stops at a NUL for Source::Bytes alone, so a NUL in decoded text does not end it
    // here.
    if (cursor.At('\0')) cursor.EndText();
    return cell;
}

RawText ReadQuotedCell(Cursor& cursor, Source source) {
    char* const opening = cursor.next++;
    char* written = cursor.next;
    while (true) {
        // A quote that is never closed counts as content.
        if (cursor.AtEnd()) return {opening, written};
        const char c = *cursor.next++;
        // A doubled quote stands for one: "a""b" yields a"b. Writing never overtakes reading, as
        // each character written has been read.
        if (c == QUOTE && !cursor.Take(QUOTE)) break;
        *written++ = c;
    }
    if (source == Source::Decoded && cursor.At('\0')) cursor.EndText();
    while (!cursor.AtEnd() && !IsSeparator(*cursor.next)) *written++ = *cursor.next++;
    // Text between the closing quote and the separator joins the cell, so "ab"cd yields abcd.
    return {opening + 1, written};
}

}  // namespace

void Parser::Parse(std::span<char> text, Source source) {
    Cursor cursor{text.data(), text.data() + text.size()};
    while (!cursor.AtEnd()) {
        const RawText cell = cursor.At(QUOTE) ? ReadQuotedCell(cursor, source) : ReadPlainCell(cursor, source);
        if (cursor.AtEnd()) {
            // An empty cell at the very end is not reported.
            if (!cell.empty()) AppendText(cell);
            break;
        }
        const char separator = *cursor.next++;
        AppendText(cell);
        if (separator == '\r') cursor.Take('\n');
        if (separator != '\t') AppendLine();
    }
    // After a final line feed this reports a row without cells, which the tables drop.
    AppendLine();
}

std::string MakeNewline(RawText cell, char escape) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const bool escaped = cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == escape;
        text += escaped ? '\n' : cell[i];
        if (escaped) ++i;
    }
    return text;
}

std::size_t ParseTitle(std::string_view text) {
    // Two tabs make three cells; an empty text counts as one.
    return 1 + static_cast<std::size_t>(std::ranges::count(text.substr(0, text.find_first_of("\r\n")), '\t'));
}

int ParseLeadingInt(std::string_view cell) {
    const bool negative = cell.starts_with('-');
    if (negative || cell.starts_with('+')) cell.remove_prefix(1);
    std::uint32_t value = 0;
    for (const char c : cell) {
        if (c < '0' || c > '9') break;
        // Unsigned arithmetic makes the wrap well defined: "4294967295" gives -1.
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<int>(negative ? 0 - value : value);
}

}  // namespace Ostrel::Excel
