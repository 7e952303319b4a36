// Small operations on UTF-8 text, and the parsing of numbers without a locale.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Keeps empty pieces, so there is always at least one. The last of `most` pieces takes the rest of the text.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator,
                                   std::size_t most = std::numeric_limits<std::size_t>::max());

// Without the white space, Unicode's included, at both ends.
std::string_view TrimText(std::string_view text);

// Byte by byte, but a run of digits compares by its value: "patch-9" before "patch-10", "a" before "z". Texts of
// equal values, such as "run_01" and "run_1", fall back to their bytes.
bool NumberedLess(std::string_view left, std::string_view right);

// The whole text must be the decimal number, apart from white space around it and a sign before it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// These throw FormatError instead.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
