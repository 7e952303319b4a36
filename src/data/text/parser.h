// The grammar of tab-separated text, which every table and text file shares (docs/formats.md), and the
// conventions of its cells.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Ostrel::Excel {

// A cell is a range of the parsed text.
using RawText = std::string_view;

// The program reads checked UTF-8, while scripts get a file's bytes as they are. The grammar differs only
// at a NUL: in decoded text it is content, except right after a closing quote, where it ends the text; in
// bytes it ends the text, except in a cell that began with a quote.
enum class Source { Decoded, Bytes };

class Parser {
public:
    virtual ~Parser() = default;

    // Reports every cell and every row end, and one more row end at the end of the text. Quoted cells are
    // compacted in place.
    void Parse(std::span<char> text, Source source);

protected:
    virtual void AppendText(RawText cell) = 0;
    virtual void AppendLine() = 0;
};

// Turns each backslash followed by `escape` into a line feed.
std::string MakeNewline(RawText cell, char escape = 'n');

// The number of cells in the first line, taking no notice of quotes.
std::size_t ParseTitle(std::string_view text);

// An optional sign, then digits up to the first other character. Wraps at 32 bits.
int ParseLeadingInt(std::string_view cell);

inline constexpr char ARRAY_SEPARATOR = '#';

// Visits every piece between separators, the empty ones too.
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit&& visit) {
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        visit(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    visit(text);
}

}  // namespace Ostrel::Excel
