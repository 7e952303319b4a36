/*
 * Splits, trims, parses and orders UTF-8 text byte by byte, without decoding it. The number
 * parsers go through TryParse, which trims with TrimText first; the throwing ones only turn its
 * empty result into a FormatError. The functions share no state, and the views that TrimText
 * returns point into the caller's text.
 */
#include "foundation/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/text/format.h"
#include "platform/pack/ascii.h"

namespace {

constexpr std::string_view WHITE_SPACE[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                            "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                            "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                            "\u2029", "\u202F", "\u205F", "\u3000"};

// The length of the white-space character that passes the test, or 0.
template <class Test>
std::size_t SpaceLength(Test test) {
    const auto* space = std::ranges::find_if(WHITE_SPACE, test);
    return space == std::end(WHITE_SPACE) ? 0 : space->size();
}

// Bytes of multi-byte characters fail this test whether char is signed or not, so TrimText looks
// them up in the table.
bool IsVisibleAscii(char letter) {
    return letter > ' ' && letter <= '~';
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = TrimText(text);
    // from_chars takes a minus but no plus, so the plus is removed here. "+-5" keeps its plus and
    // is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Refuses trailing text such as "12a" and values out of range, and also "inf" and "nan", which
    // from_chars reads as floats.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return {};
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw FormatError("not a number: \"" + std::string(text) + '"');
}

}  // namespace

std::vector<std::string> SplitText(std::string_view text, std::string_view separator, std::size_t most) {
    std::vector<std::string> pieces;
    // One piece is held back for the rest of the text: "a,b,c" with at most 2 gives "a" and "b,c".
    // An empty separator, or a limit of 0 or 1, gives the whole text as one piece.
    while (!separator.empty() && pieces.size() + 1 < most) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view TrimText(std::string_view text) {
    while (!text.empty() && !IsVisibleAscii(text.front())) {
        const std::size_t length = SpaceLength([&](std::string_view space) { return text.starts_with(space); });
        if (length == 0) break;
        text.remove_prefix(length);
    }
    while (!text.empty() && !IsVisibleAscii(text.back())) {
        // Whole characters are compared, not single bytes: "à" ends in the same byte as a no-break
        // space but stays.
        const std::size_t length = SpaceLength([&](std::string_view space) { return text.ends_with(space); });
        if (length == 0) break;
        text.remove_suffix(length);
    }
    return text;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

bool NumberedLess(std::string_view left, std::string_view right) {
    // The digits from `at` on, without their leading zeros; `at` moves past them.
    const auto number = [](std::string_view name, std::size_t& at) {
        const std::size_t begin = at;
        while (at < name.size() && IsAsciiDigit(name[at])) ++at;
        // The run stays text, so its length cannot overflow a number. One zero is kept, which
        // makes "0" and "00" equal in value.
        std::string_view digits = name.substr(begin, at - begin);
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        return digits;
    };
    // Two positions are needed, since equal values may differ in length, as "01" and "1" do.
    std::size_t l = 0;
    std::size_t r = 0;
    while (l < left.size() && r < right.size()) {
        if (IsAsciiDigit(left[l]) && IsAsciiDigit(right[r])) {
            const std::string_view a = number(left, l);
            const std::string_view b = number(right, r);
            // Without leading zeros the longer run is the larger number; runs of equal length
            // compare as text.
            if (a.size() != b.size()) return a.size() < b.size();
            if (a != b) return a < b;
        } else if (left[l] != right[r]) {
            // Unsigned comparison puts bytes outside ASCII after the ASCII ones on every platform.
            return static_cast<unsigned char>(left[l]) < static_cast<unsigned char>(right[r]);
        } else {
            ++l;
            ++r;
        }
    }
    // When only one text is used up, it comes first. When both are, the bytes decide, so only
    // identical texts count as equal in a sort.
    if ((l == left.size()) != (r == right.size())) return l == left.size();
    return left < right;
}
