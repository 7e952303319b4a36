#include "platform/engine/system/json_read.h"

#include <fmt/format.h>

JsonNestingError::JsonNestingError(std::size_t byte)
    : exception(0, fmt::format("nested more than {} deep, at byte {}", DEEPEST_JSON_NESTING, byte).c_str()) {}

// Brackets inside strings do not count. A text that is no JSON may be counted wrongly, but the parser refuses it.
void CheckJsonNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > DEEPEST_JSON_NESTING) throw JsonNestingError(at + 1);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}
