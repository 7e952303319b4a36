/*
 * Feeds short texts to the parser and to the two tables built on it. Transcript records the
 * parser's callbacks as one string, so cells and line ends can be checked in order, while RawTable
 * and Table are judged by the lines they keep. Source::Decoded and Source::Bytes have to agree on
 * ordinary text and differ only in where a NUL ends it.
 */
#include <gmock/gmock.h>

#include "data/text/line_table.h"
#include "data/text/raw_table.h"

namespace {

using namespace Ostrel::Excel;
using namespace std::string_literals;
using Rows = std::vector<std::vector<std::string>>;

// Shows each cell in brackets and each row end as a slash.
class Transcript : public Parser {
public:
    static std::string Of(std::string_view text, Source source) {
        // Exactly as large as the text, so that the sanitizer sees a read past its end.
        std::vector<char> buffer(text.begin(), text.end());
        Transcript transcript;
        transcript.Parse(buffer, source);
        return transcript.mText;
    }

private:
    void AppendText(RawText cell) override { mText += "[" + std::string(cell) + "]"; }
    void AppendLine() override { mText += "/"; }

    std::string mText;
};

Rows RowsOf(const RawTable& table) {
    Rows rows;
    for (const RawLine& line : table.lines()) rows.emplace_back(line.cells.begin(), line.cells.end());
    return rows;
}

TEST(TableText, SplitsRowsAndCells) {
    // The end of the text always ends a line, so "a\r" gives a second line without cells. A quote
    // counts only at the start of a cell. If it is never closed, it stays in the cell and the rest
    // of the text belongs to it, tabs and line breaks included.
    const std::pair<std::string, std::string> cases[] = {
        {"", "/"},
        {"a\tb\r\nc\rd\ne", "[a][b]/[c]/[d]/[e]/"},
        {"a\t\nb\t", "[a][]/[b]/"},
        {"\n\ra\r", "[]/[]/[a]//"},
        {"\"x\t\r\ny\"z\t5", "[x\t\r\nyz][5]/"},
        {"\"\"\"hi\"\"\"\r\n\"\"\tb\"c", "[\"hi\"]/[][b\"c]/"},
        {"a\t\"", "[a][\"]/"},
        {"\"ab\tc\nd", "[\"ab\tc\nd]/"},
        {"\"ab\"\"", "[\"ab\"]/"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Transcript::Of(text, Source::Decoded), expected);
        EXPECT_EQ(Transcript::Of(text, Source::Bytes), expected);
    }
}

TEST(TableText, NulEndsDecodedTextAndBytesInDifferentPlaces) {
    struct Case {
        std::string text, decoded, bytes;
    };
    // Decoded text keeps a NUL inside a plain cell and stops at one right after a closing quote;
    // bytes do the opposite. The suffix s is needed because a plain literal would be cut at its
    // first NUL.
    for (const Case& c : {Case{"a\0b\tc"s, "[a\0b][c]/"s, "[a]/"}, Case{"\"a\"\0b\tc"s, "[a]/", "[a\0b][c]/"s},
                          Case{"a\r\0b"s, "[a]/[\0b]/"s, "[a]//"}}) {
        EXPECT_EQ(Transcript::Of(c.text, Source::Decoded), c.decoded);
        EXPECT_EQ(Transcript::Of(c.text, Source::Bytes), c.bytes);
    }
}

TEST(TableText, OnlyBackslashNIsAnEscape) {
    // A backslash does not protect the next one: in \\n the first stays and the second still forms
    // a line break with the n.
    EXPECT_EQ(MakeNewline(R"(a\nb\\n\t\)"), "a\nb\\\n\\t\\");
}

TEST(RawTable, DropsEachTitleEmptyLinesAndExtraCells) {
    RawTable table;
    // The title sets the width to two cells, so "extra" is cut, and the line with only "beyond"
    // counts as empty.
    table.LoadChars("id\tname\n1\ta\textra\n\t\t\n\t\tbeyond\n\tb\n3");
    table.LoadChars("\n4\td\n");
    table.LoadChars("title\n5\tbad \xFF bytes\n");
    table.LoadChars("title\n6\tcut \xE4\xBD");
    EXPECT_EQ(RowsOf(table), (Rows{{"1", "a"}, {"", "b"}, {"3"}, {"4", "d"}, {"6", "cut "}}));
}

TEST(LineTable, TellsAnAbsentCellFromAnEmptyOne) {
    Table table;
    table.LoadBytes("1\t2\t3\na\t\n\t\t\n\"b\tb\"\tc\td\te\n");
    table.LoadBytes("title\nf");
    // A tab makes a cell even with nothing behind it: "a\t" under three columns gives "a", "" and
    // nullopt.
    EXPECT_EQ(table.Lines(),
              (std::vector<Line>{{"a", "", std::nullopt}, {"b\tb", "c", "d"}, {"f", std::nullopt, std::nullopt}}));
}

}  // namespace
