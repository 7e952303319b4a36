/*
 * Checks text formatting, number parsing and conversion between UTF-8 and UTF-16 against fixed
 * results. Most tests are tables of an input and its exact output, with the odd inputs chosen at
 * the borders of a rule.
 */
#include <gtest/gtest.h>

#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/text/utf8.h"

using Ostrel::UTF8;

TEST(Format, PlacesAndPadsItems) {
    // Doubled braces give single ones around True. Widths count characters, not bytes, so é gets
    // two spaces on either side of the bar. D3 has no effect on the text "7".
    EXPECT_EQ(Format("{{{1}}} {0,3}|{0,-3}|{2:D3} {3}", "é", true, "7", 'c'), "{True}   é|é  |7 c");
    // The second-last has an unknown format letter, and the last a width too large for an int.
    for (const char* bad : {"{", "}", "{}", "{1}", "{a}", "{0", "{0,}", "{0:Q}", "{0,99999999999}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Format, ShowsNumbers) {
    // Rounding goes by the decimal digits: 1.005 gives 1.01 although the nearest double lies
    // slightly below it, and 0.5 rounds up to 1. A result of zero loses its minus sign. In D5 the
    // sign is not counted among the five digits.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {{0.1f, "", "0.1"},
                                                                     {1e15, "", "1E+15"},
                                                                     {-0.0, "", "0"},
                                                                     {INT32_MIN, "", "-2147483648"},
                                                                     {-42, "D5", "-00042"},
                                                                     {0, "d", "0"},
                                                                     {-1, "x", "ffffffff"},
                                                                     {255, "X4", "00FF"},
                                                                     {1.005, "F2", "1.01"},
                                                                     {9.996, "F2", "10.00"},
                                                                     {-0.001, "F2", "0.00"},
                                                                     {0.5, "F0", "1"},
                                                                     {1234567, "#,###", "1,234,567"},
                                                                     {0, "#,###", ""},
                                                                     {1000, "N0", "1,000"},
                                                                     {0.256f, "0%", "26%"},
                                                                     {0.0, "0%", "0%"},
                                                                     {0.05, "0.###", "0.05"},
                                                                     {7, "00", "07"}};
    for (const auto& [value, format, text] : cases) EXPECT_EQ(ToText(value, format), text) << format;
}

TEST(Strings, NumbersParseWholeOrNotAtAll) {
    // The ideographic space and the carriage return are trimmed as white space. The last bad
    // number is one more than an int can hold.
    EXPECT_EQ(TryParseInt("\u3000+12\r"), 12);
    for (const char* bad : {"", "1x", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
}

TEST(Utf8, DecodesStrictlyButDropsACutOffEnd) {
    // A sequence cut off by the end of the input costs only itself, but bad bytes elsewhere make
    // the whole result empty. The refused ones include overlong forms such as C0 80, the surrogate
    // ED A0 80, and F4 90 80 80, which lies above U+10FFFF. A leading byte order mark is kept.
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"0123456789é中😀 and ASCII again", u"0123456789é中😀 and ASCII again"},
        {"\uFEFFA", u"\uFEFFA"},
        {"A\xE2\x82", u"A"},
        {"A\xF8", u"A"},
        {"A\x80", u""},
        {"A\xC0\x80", u""},
        {"A\xE0\x9F\xBF", u""},
        {"A\xED\xA0\x80", u""},
        {"A\xF0\x8F\xBF\xBF", u""},
        {"A\xF4\x90\x80\x80", u""},
        {"A\xF5\x80\x80\x80", u""},
        {"A\xF8\x80\x80\x80\x80", u""},
        {"A\xC3(", u""}};
    for (const auto& [bytes, units] : cases) {
        EXPECT_EQ(UTF8::ToUtf16(bytes), units) << bytes;
        EXPECT_EQ(UTF8::GetString(bytes), UTF8::FromUtf16(units)) << bytes;
    }
    // One replacement character stands for the whole cut-off sequence, not one for each byte.
    EXPECT_EQ(UTF8::Repaired("a\xE2\x82z\x80"), "a\uFFFDz\uFFFD");
}

TEST(Utf8, StopsBeforeWhatDoesNotFit) {
    char16_t units[2];
    // The emoji needs two units and only one is left after A, so it is left out rather than split.
    // In the same way é needs two bytes below.
    EXPECT_EQ(UTF8::Decode(units, 2, "A😀", 5), 1);
    EXPECT_EQ(UTF8::Decode(units, 2, "0123456789", 10), 2);
    char bytes[2];
    EXPECT_EQ(UTF8::Convert(bytes, 2, u"Aé", 2), 1);
}

TEST(Utf8, EncodesStraySurrogates) {
    // A high surrogate at the end is dropped like a cut-off sequence, while a lone low one is
    // written as three bytes, which the strict decoder above would not take back.
    EXPECT_EQ(UTF8::FromUtf16(u"A\xD83D"), "A");
    EXPECT_EQ(UTF8::FromUtf16(u"\xDBFF\xE000"), " ");
    EXPECT_EQ(UTF8::FromUtf16(u"\xDC00"), "\xED\xB0\x80");
}
