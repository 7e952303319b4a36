// Every JSON text that the game reads is parsed here. Copying, comparing, converting and writing a value recurse once
// for each level of nesting, so a value nested deeper than any of the game's files is refused before it is built.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

constexpr int DEEPEST_JSON_NESTING = 100;

// A JSON exception, so that whoever catches the parser's catches this too. It names the byte, never the text.
class JsonNestingError : public nlohmann::json::exception {
public:
    explicit JsonNestingError(std::size_t byte);
};

// Throws JsonNestingError at the first bracket that opens more than DEEPEST_JSON_NESTING levels.
void CheckJsonNesting(std::string_view text);

// Throws for a text that is no JSON or is nested too deeply; without exceptions, that gives a discarded value.
template <class Json = nlohmann::json>
Json ReadJson(std::string_view text, bool allowExceptions = true) {
    try {
        CheckJsonNesting(text);
    } catch (const JsonNestingError&) {
        if (allowExceptions) throw;
        return Json(Json::value_t::discarded);
    }
    return Json::parse(text, nullptr, allowExceptions);
}
