#include "board/model/bubble_data.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "board/model/bubble_codes.h"
#include "foundation/config/json_helper.h"

namespace BubbleData {

namespace {

using Document = nlohmann::ordered_json;

// Each visits a record's keys and fields in the order of the file, for reading and for writing.
void VisitFields(Bubble& bubble, auto visit) {
    visit("x", bubble.x);
    visit("y", bubble.y);
    visit("c", bubble.c);
    visit("t", bubble.t);
}

void VisitFields(BoardCondition& condition, auto visit) {
    visit("color", condition.color);
    visit("startColor", condition.startColor);
    visit("starScore", condition.starScore);
    visit("moveCount", condition.moveCount);
}

void VisitFields(LEVEL& level, auto visit) {
    visit("key", level.key);
    visit("num", level.num);
    visit("isSpinner", level.isSpinner);
    visit("rubberDuckCount", level.rubberDuckCount);
    visit("bubbles", level.bubbles);
    visit("covers", level.covers);
    visit("creators", level.creators);
    visit("boardCondition", level.boardCondition);
}

template <class T>
concept Record = std::same_as<T, Bubble> || std::same_as<T, BoardCondition> || std::same_as<T, LEVEL>;

void Expect(bool holds, std::string_view key, std::string_view kind) {
    if (!holds) throw std::runtime_error("level package: \"" + std::string(key) + "\" must be " + std::string(kind));
}

// The library's own conversions would take a fraction, a boolean or an overflow for an integer.
template <class T>
void Read(const Document& json, std::string_view key, T& value) {
    if constexpr (std::same_as<T, int>) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<int>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
        Expect(fits, key, "an integer");
        json.get_to(value);
    } else if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), key, "true or false");
        json.get_to(value);
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(json.is_string(), key, "a text");
        json.get_to(value);
    } else if constexpr (Record<T>) {
        Expect(json.is_object(), key, "an object");
        VisitFields(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) Read(*found, name, field);
        });
    } else {
        Expect(json.is_array(), key, "a list");
        for (const Document& item : json) Read(item, key, value.emplace_back());
    }
}

// What JSON cannot refuse: values that no level can be played with.
void CheckPlayable(const LEVEL& level, std::size_t number) {
    const auto refuse = [&](const std::string& what) {
        throw std::runtime_error(fmt::format("level package: level {}, {}", number, what));
    };
    if (level.boardCondition.moveCount < 0) {
        refuse(fmt::format("\"moveCount\" is {}, and must not be negative", level.boardCondition.moveCount));
    }
    for (const auto& [layer, bubbles] : {std::pair{"bubbles", &level.bubbles}, std::pair{"covers", &level.covers},
                                         std::pair{"creators", &level.creators}}) {
        for (const Bubble& bubble : *bubbles) {
            if (!BubbleType::IsKnown(bubble.t)) {
                refuse(fmt::format("{} at [{},{}]: \"t\" is {}, which is no bubble type", layer, bubble.x, bubble.y,
                                   bubble.t));
            }
        }
    }
}

}  // namespace

template <Record T>
static void to_json(Document& json, T record) {
    VisitFields(record, [&](const char* name, const auto& field) { json[name] = field; });
}

static void from_json(const Document& json, LEVEL& level) {
    Read(json, "target", level);
}

Levels Json::Deserialize(std::string_view newJson) {
    Levels levels;
    for (LEVEL& level : JsonHelper::GetJsonArray<LEVEL>(newJson)) {
        CheckPlayable(level, levels.size() + 1);
        levels.push_back(std::make_shared<LEVEL>(std::move(level)));
    }
    return levels;
}

std::string Json::Serialize(const Levels& levels) {
    std::vector<LEVEL> numbered;
    for (const LevelPtr& level : levels) {
        numbered.push_back(*level);
        numbered.back().num = static_cast<int>(numbered.size()) - 1;
    }
    return JsonHelper::Serialize(numbered, true);
}

}  // namespace BubbleData
