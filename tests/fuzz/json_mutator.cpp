/*
 * Makes new JSON texts from given ones by parsing them, altering values in the tree and printing
 * it again. Both entry points work on a flat list of nodes with their names: one applies a few
 * random changes, the other copies a single child from a donor. All choices are drawn from a
 * generator made from the seed, so a result can be repeated if the text mutator is repeatable too.
 * The nodes point into the tree, so each change begins with a fresh list.
 */
#include "fuzz/json_mutator.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace {

using Json = nlohmann::ordered_json;
using Dice = std::mt19937;

constexpr unsigned MOST_CHANGES = 4;
// Copying and printing a document recurse.
constexpr int DEEPEST = 64;

struct Node {
    Json* value;
    // The member's name; an element has that of its array.
    std::string name;
};

std::optional<Json> Parse(std::string_view text) {
    bool tooDeep = false;
    // Returning false only drops the value at hand and does not fail the parse, so the flag has to
    // remember that the limit was passed.
    const auto watch = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > DEEPEST); };
    Json document = Json::parse(text, watch, false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(document));
}

std::string Print(const Json& document) {
    // A text mutator may leave broken UTF-8; those bytes are left out instead of raising an error.
    return document.dump(-1, ' ', false, Json::error_handler_t::ignore);
}

// Lists the tree level by level, the root first with an empty name. {"a":[1,2]} gives the names
// "", "a", "a", "a". The list grows while it is walked, hence the index and the copy of each node.
std::vector<Node> NodesOf(Json& document) {
    std::vector<Node> nodes{{&document, ""}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto [value, name] = nodes[i];
        if (!value->is_structured()) continue;
        for (const auto& item : value->items())
            nodes.push_back({&item.value(), value->is_object() ? item.key() : name});
    }
    return nodes;
}

// The list must not be empty, since the remainder by its size is taken.
template <class List>
auto AnyOf(List& list, Dice& dice) {
    return std::next(list.begin(), static_cast<std::ptrdiff_t>(dice() % list.size()));
}

Json OddValue(Dice& dice) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    static const Json VALUES = {0,     -1,    99,    10'000, 1'000'000, LARGEST, -LARGEST - 1,  0.5,
                                1e-30, -1e30, 1e300, true,   false,     nullptr, Json::array(), Json::object()};
    return *AnyOf(VALUES, dice);
}

Json OtherNumber(const Json& number, Dice& dice) {
    constexpr unsigned SMALL = 72;
    if (dice() % 2 == 0) return dice() % SMALL;
    // From -3 to 3. A float is multiplied by it and an integer moved by it, so 10 becomes 7 to 13.
    const int step = static_cast<int>(dice() % 7) - 3;
    if (number.is_number_float()) return number.get<double>() * step;
    // Added as unsigned, where passing the limit wraps around instead of being undefined.
    return static_cast<std::int64_t>(number.get<std::uint64_t>() + static_cast<std::uint64_t>(step));
}

void ChangeContainer(Json& container, Dice& dice) {
    const auto chosen = AnyOf(container, dice);
    // Two times in three an array repeats an element; otherwise, and for objects, one is removed.
    // The copy is made first, as growing the array may move the chosen element.
    if (container.is_array() && dice() % 3 != 0) return container.push_back(Json(*chosen));
    container.erase(chosen);
}

void Change(Json& document, Dice& dice, TextMutator mutateText) {
    std::vector<Node> nodes = NodesOf(document);
    const Node node = *AnyOf(nodes, dice);
    Json& value = *node.value;
    // One in eight gives an odd value, two copy from a node of the same name, and the other five
    // depend on the type. Null and empty containers stay as they are in those five.
    const auto way = dice() % 8;
    if (way == 0) {
        value = OddValue(dice);
    } else if (way < 3) {
        std::erase_if(nodes, [&](const Node& other) { return other.name != node.name; });
        // Never an empty choice, since the node itself is still listed. The copy is needed because
        // the source may lie inside the value it replaces, as an element bears its array's name.
        value = Json(*AnyOf(nodes, dice)->value);
    } else if (value.is_number()) {
        value = OtherNumber(value, dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = mutateText(value.get<std::string>());
    } else if (!value.empty()) {
        ChangeContainer(value, dice);
    }
}

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed, TextMutator mutateText) {
    std::optional<Json> document = Parse(text);
    if (!document) return std::nullopt;
    Dice dice(seed);
    for (auto left = 1 + dice() % MOST_CHANGES; left > 0; --left) Change(*document, dice, mutateText);
    return Print(*document);
}

std::optional<std::string> CrossJson(std::string_view text, std::string_view donor, unsigned seed) {
    std::optional<Json> document = Parse(text);
    std::optional<Json> other = Parse(donor);
    if (!document || !other) return std::nullopt;

    Dice dice(seed);
    std::vector<Node> sources = NodesOf(*other);
    std::vector<Node> places = NodesOf(*document);
    std::ranges::shuffle(sources, dice);
    std::ranges::shuffle(places, dice);
    for (const Node& source : sources) {
        if (!source.value->is_structured() || source.value->empty()) continue;
        // Name and type must both match, so two roots fit together if both are objects or both
        // arrays.
        const auto place = std::ranges::find_if(places, [&](const Node& node) {
            return node.name == source.name && node.value->type() == source.value->type();
        });
        if (place == places.end()) continue;
        // An object takes the child under its key, replacing a member of that name; an array gets
        // it at the end. One graft is enough.
        const auto graft = AnyOf(*source.value, dice);
        (place->value->is_object() ? (*place->value)[graft.key()] : place->value->emplace_back()) = *graft;
        return Print(*document);
    }
    // No container of the donor has a counterpart here.
    return std::nullopt;
}
