// A hash map with exact text keys that is searched without making a string.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
