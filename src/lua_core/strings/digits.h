// Counts and widths inside the formats of the string extensions.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/pack/ascii.h"

// Takes the decimal digits off the front of the text; nothing when there are none. The value stops growing at
// a size that no argument list or buffer reaches.
inline std::optional<int> TakeDigits(std::string_view& text) {
    constexpr long long HUGE_COUNT = 1 << 30;
    std::optional<int> value;
    for (; !text.empty() && IsAsciiDigit(text.front()); text.remove_prefix(1)) {
        value = static_cast<int>(std::min(value.value_or(0) * 10LL + (text.front() - '0'), HUGE_COUNT));
    }
    return value;
}
