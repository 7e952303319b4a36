// Text as one element a character, which is how it is laid out and edited.
#pragma once

#include <string>
#include <string_view>

// A malformed sequence becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view text);
