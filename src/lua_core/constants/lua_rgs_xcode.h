// Parses a constant file: named numbers in a small C-like syntax.
//
//     #define A 10
//     enum E { X, Y = A + 2, Z };
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace GameMod {

class LuaRgsXCode {
public:
    using Constants = std::vector<std::pair<std::string, double>>;

    // In the order of definition. Characters that mean nothing here are skipped; the first error is thrown.
    static Constants Parse(std::string_view text);
};

}  // namespace GameMod
