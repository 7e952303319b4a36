/*
 * Turns integers and reals into text under a letter format or a picture. Both entry points first
 * settle what needs no layout, such as G, hexadecimal and the reals that are not finite. The rest
 * becomes a Decimal, the format becomes a Layout, and Print rounds the one and sets it out by the
 * other. Rounding therefore works on decimal digits and not on the binary value.
 */
#include "foundation/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/text/strings.h"
#include "platform/pack/ascii.h"

namespace {

// A number as decimal digits, so that it rounds as it reads: 1.005 to two places is 1.01.
struct Decimal {
    // Digits "125" read 1.25 with point 1, 0.0125 with point -1 and 12500 with point 5. Print
    // strips trailing zeros, so empty digits stand for zero.
    bool negative = false;
    std::string digits;
    // How many places stand before the point; may lie outside the digits.
    int point = 0;

    int length() const { return static_cast<int>(digits.size()); }
    // Places beyond either end read as zero, so callers need not check the range.
    char DigitAt(int place) const {
        return place >= 0 && place < length() ? digits[static_cast<unsigned>(place)] : '0';
    }

    // Halves go away from zero.
    void Round(int decimals) {
        // The number of digits that stay. For 1.25 to one decimal it is 2, the digit after them is
        // '5', and "12" goes up to "13". It is negative for 0.001 to one decimal, which leaves no
        // digits.
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(static_cast<std::size_t>(std::clamp(kept, 0, length())));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // Either no digit was kept or all were nines, so the carry opens a new place in front:
        // 9.96 to one decimal goes from "99" to "1" with point 2, which is 10.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

// The prefix and suffix may view the format text, so a layout must not outlive it.
struct Layout {
    int leastWhole = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

// A letter with a precision of up to two digits.
struct Standard {
    char letter;
    std::optional<int> precision;
};

// Gives nothing for a picture such as "0.00", and G for an empty format.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) return Standard{'G', {}};
    const char letter = format.front();
    const std::string_view precision = format.substr(1);
    if (!IsAsciiLetter(letter) || precision.size() > 2 || !std::ranges::all_of(precision, IsAsciiDigit)) return {};
    // An empty text parses to no value, so "F" carries no precision and each user applies its own
    // default.
    return Standard{letter, TryParseInt(precision)};
}

// Knows only F, N and P; a real under "D" or "X" ends in the throw.
Layout StandardLayout(const Standard& standard) {
    const int decimals = standard.precision.value_or(2);
    const Layout fixed{.leastDecimals = decimals, .mostDecimals = decimals};
    Layout grouped = fixed;
    grouped.grouped = true;
    switch (standard.letter) {
        case 'F':
        case 'f': return fixed;
        case 'N':
        case 'n': return grouped;
        case 'P':
        case 'p':
            grouped.percent = true;
            grouped.suffix = " %";
            return grouped;
        default: throw FormatError("Format specifier was invalid.");
    }
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

// "0" is a digit that is always shown and "#" one that is shown when it matters.
Layout PictureLayout(std::string_view picture, std::size_t first) {
    const std::size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    // Without a point the whole part fills the places, and the cap keeps the start from passing
    // their end, where substr would throw.
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
    // Each place from the first '0' on is forced, commas aside: "#,##0" forces one digit, "0,000"
    // four and "#,###" none, so zero then shows no digit.
    return {.leastWhole = Length(forced) - static_cast<int>(std::ranges::count(forced, ',')),
            .leastDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .mostDecimals = Length(fraction),
            .grouped = whole.find(',') != std::string_view::npos,
            .percent = picture.find('%') != std::string_view::npos,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

std::string WholePart(const Decimal& number, const Layout& layout) {
    std::string text;
    for (int left = std::max(number.digits.empty() ? 0 : number.point, layout.leastWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        // The count of places left includes the one just written, so 1234567 gets its commas at 7
        // and 4.
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    return text;
}

std::string Print(Decimal number, const Layout& layout) {
    if (layout.percent) number.point += 2;
    number.Round(layout.mostDecimals);
    while (number.digits.ends_with('0')) number.digits.pop_back();

    // The sign waits for the rounding: -0.001 to two decimals has no digits left and prints as
    // "0.00".
    std::string text = number.negative && !number.digits.empty() ? "-" : "";
    text += layout.prefix;
    text += WholePart(number, layout);
    const int decimals = std::max(number.digits.empty() ? 0 : number.length() - number.point, layout.leastDecimals);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text += layout.suffix;
}

std::string Print(Decimal number, std::string_view format) {
    if (const auto standard = ParseStandard(format)) return Print(std::move(number), StandardLayout(*standard));
    const std::size_t first = format.find_first_of("0#.");
    // A picture without a place for a digit is printed as it stands, without the number.
    if (first == std::string_view::npos) return std::string(format);
    return Print(std::move(number), PictureLayout(format, first));
}

Decimal ToDecimal(double number, int significantDigits) {
    // One digit stands before the point in this notation, so the point is the exponent plus one:
    // 1234.5 to 7 digits is "1.234500e+03", which gives "1234500" and point 4.
    std::string digits = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const std::size_t exponentAt = digits.find('e');
    const int exponent = ParseInt(digits.substr(exponentAt + 1));
    digits.erase(exponentAt).erase(1, 1);
    return {number < 0, digits, exponent + 1};
}

std::string PrintHex(FormatArg::Integer number, const Standard& standard) {
    // Cuts the two's complement to the argument's own width: -2 held in one byte shows as "FE".
    // The byte count must be from 1 to 8, or the shift would be undefined.
    const std::uint64_t mask = ~std::uint64_t{0} >> (64 - 8 * number.bytes);
    const std::uint64_t bits = number.negative ? (0 - number.magnitude) & mask : number.magnitude;
    const std::string text = fmt::format("{:0{}X}", bits, standard.precision.value_or(1));
    return standard.letter == 'x' ? ToLowerAscii(text) : text;
}

}  // namespace

std::string FormatInteger(FormatArg::Integer number, std::string_view format) {
    const std::string digits = std::to_string(number.magnitude);
    const Decimal decimal{number.negative, digits, Length(digits)};
    const auto standard = ParseStandard(format);
    switch (standard ? standard->letter : '\0') {
        case 'G':
        case 'g': return number.negative ? "-" + digits : digits;
        case 'D':
        // At least one digit is forced, so that zero under "D0" still shows; -5 under "D3" gives
        // "-005".
        case 'd': return Print(decimal, Layout{.leastWhole = std::max(standard->precision.value_or(1), 1)});
        case 'X':
        case 'x': return PrintHex(number, *standard);
        default: return Print(decimal, format);
    }
}

std::string FormatReal(double number, int significantDigits, std::string_view format) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    const auto standard = ParseStandard(format);
    if (!standard || (standard->letter != 'G' && standard->letter != 'g')) {
        return Print(ToDecimal(number, significantDigits), format);
    }
    // Negative zero also compares equal to 0, and so loses its sign here.
    if (number == 0) return "0";
    const int precision = standard->precision.value_or(0);
    // A precision of 0 counts as none given, and the type's own digits apply.
    const std::string text = fmt::format("{:.{}G}", number, precision > 0 ? precision : significantDigits);
    return standard->letter == 'g' ? ToLowerAscii(text) : text;
}
