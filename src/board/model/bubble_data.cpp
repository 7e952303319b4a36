/*
 * Turns the JSON of a level package into level records and back. VisitFields names the fields of
 * each record once, and both Read and to_json go through it, so reading and writing share the same
 * keys. Deserialize reads one level at a time, checks it with FaultOf, and puts the level's number
 * in front of any fault or wrong kind that it reports. Serialize works on copies and leaves the
 * caller's records as they are.
 */
#include "board/model/bubble_data.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "board/model/bubble_codes.h"
#include "foundation/config/json_helper.h"
#include "platform/engine/system/json_read.h"

namespace BubbleData {

namespace {

using Document = nlohmann::ordered_json;

// Each visits a record's keys and fields in the order of the file, for reading and for writing.
void VisitFields(Bubble& bubble, auto visit) {
    // The names are the keys in the file: after a rename, the value under the old key is ignored
    // and the field keeps its default.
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

// A new record type has to be listed here as well as given a VisitFields. Otherwise Read takes it
// for a list, and to_json does not apply to it.
template <class T>
concept Record = std::same_as<T, Bubble> || std::same_as<T, BoardCondition> || std::same_as<T, LEVEL>;

void Expect(bool holds, std::string_view key, std::string_view kind) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" must be {}", key, kind));
}

// The library's own conversions would take a fraction, a boolean or an overflow for an integer.
template <class T>
void Read(const Document& json, std::string_view key, T& value) {
    if constexpr (std::same_as<T, int>) {
        // Unsigned values are tested in their own type, because 18446744073709551615 read as a
        // signed 64-bit number would become -1 and seem to fit.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<int>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
        // Numbers such as 2.5 or 3000000000 get a message with the value and the range; anything
        // that is no number falls through to the plain message.
        if (!fits && json.is_number()) {
            throw std::runtime_error(fmt::format("\"{}\" is {}, and must be an integer from {} to {}", key, json.dump(),
                                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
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
        // A key that is absent leaves the field at its default, so a level without "moveCount"
        // gets 40. Keys that no field has are ignored.
        VisitFields(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) Read(*found, name, field);
        });
    } else {
        Expect(json.is_array(), key, "a list");
        // Each item is read straight into a new last element. Its errors carry the key of the
        // list, not a position.
        for (const Document& item : json) Read(item, key, value.emplace_back());
    }
}

}  // namespace

// Takes the record by value because VisitFields needs one it may change. The JSON library finds
// this overload by the record's namespace, also for the bubbles nested in a level.
template <Record T>
static void to_json(Document& json, T record) {
    VisitFields(record, [&](const char* name, const auto& field) { json[name] = field; });
}

// What JSON cannot refuse: values that no level can be played with.
std::optional<std::string> FaultOf(const LEVEL& level) {
    const BoardCondition& condition = level.boardCondition;
    // Zero moves pass; only negative counts are refused. The first fault found is the one
    // returned.
    if (condition.moveCount < 0)
        return fmt::format("\"moveCount\" is {}, and must not be negative", condition.moveCount);
    for (const int score : condition.starScore) {
        if (score < 0) return fmt::format("\"starScore\" holds {}, and must not be negative", score);
    }
    for (const auto& [layer, bubbles] : {std::pair{"bubbles", &level.bubbles}, std::pair{"covers", &level.covers},
                                         std::pair{"creators", &level.creators}}) {
        for (const Bubble& bubble : *bubbles) {
            // Only the type is checked here; the colour or shape code is not.
            if (!BubbleType::IsKnown(bubble.t)) {
                return fmt::format("{} at [{},{}]: \"t\" is {}, which is no bubble type", layer, bubble.x, bubble.y,
                                   bubble.t);
            }
        }
    }
    return std::nullopt;
}

Levels Json::Deserialize(std::string_view newJson, bool mustPlay) {
    const Document document = ReadJson<Document>(newJson);
    if (!document.is_object()) throw std::runtime_error("level package: it must be an object");
    const auto target = document.find("target");
    // A package without "target" is an empty one, not an error.
    if (target == document.end()) return {};
    if (!target->is_array()) throw std::runtime_error("level package: \"target\" must be a list");

    Levels levels;
    for (const Document& item : *target) {
        // Messages count from 1, so a fault in the third item names level 3, although its num will
        // be 2.
        const std::size_t number = levels.size() + 1;
        auto level = std::make_shared<LEVEL>();
        try {
            if (!item.is_object()) throw std::runtime_error("it must be an object");
            Read(item, "target", *level);
            // Without mustPlay the fault is dropped and the level kept, but a value of the wrong
            // kind has already thrown in Read.
            if (const auto fault = FaultOf(*level); fault && mustPlay) throw std::runtime_error(*fault);
        } catch (const std::runtime_error& failure) {
            throw std::runtime_error(fmt::format("level package: level {}, {}", number, failure.what()));
        }
        levels.push_back(std::move(level));
    }
    return levels;
}
std::string Json::Serialize(const Levels& levels) {
    std::vector<LEVEL> numbered;
    for (const LevelPtr& level : levels) {
        numbered.push_back(*level);
        // The copy is already in the list, so its size less one is its position: the first level
        // gets 0. Each pointer must be set, as it is dereferenced unchecked.
        numbered.back().num = static_cast<int>(numbered.size()) - 1;
    }
    return JsonHelper::Serialize(numbered, true);
}

}  // namespace BubbleData
