/*
 * Converts between UTF-8 and one char32_t per character, moving six bits for each trailing byte.
 */
#include "widgets/text/code_points.h"

#include <bit>

#include "foundation/text/utf8.h"

std::u32string ToCodePoints(std::string_view text) {
    std::u32string points;
    for (const char each : Ostrel::UTF8::Repaired(text)) {
        const auto byte = static_cast<unsigned char>(each);
        if (Ostrel::UTF8::checkTrailing(byte)) {
            // Needs a lead byte before it, which Repaired provides. For C3 A9 the lead leaves 3,
            // and 3 << 6 | 0x29 is 0xE9.
            points.back() = points.back() << 6 | (byte & 0x3Fu);
        } else {
            points.push_back(byte & 0x7Fu >> std::countl_one(byte));
        }
    }
    return points;
}

std::string FromCodePoints(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LEAD_BITS{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t point : text) {
        // 0xE9 needs one trailing byte: 0xC0 | 3 gives C3, then A9 follows.
        std::size_t trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        bytes.push_back(static_cast<char>(LEAD_BITS[trailing] | point >> 6 * trailing));
        while (trailing-- > 0) bytes.push_back(static_cast<char>(0x80 | (point >> 6 * trailing & 0x3F)));
    }
    return bytes;
}
