/*
 * Expands the items of a format text with their arguments. FormatList copies the literal stretches
 * and has TakeItem consume each item from the front of the format; AppendItem then looks up the
 * argument, prints it through ToText and pads it. The parsing helpers share one view that shrinks
 * as they read, so they must be called in the order of the item's parts. ToText lets Printer
 * choose the rendering by the type that the argument holds.
 */
#include "foundation/text/format.h"

#include <fmt/format.h>

#include <charconv>

#include "foundation/text/number_format.h"
#include "foundation/text/utf8.h"

namespace {

// Keeps a format from a script from asking for gigabytes of padding.
constexpr std::size_t NUMBER_LIMIT = 1'000'000;

struct Item {
    std::size_t index = 0;
    std::size_t width = 0;
    bool padsRight = false;
    std::string_view format;
};

[[noreturn]] void ThrowMalformed() {
    throw FormatError("Input string was not in a correct format.");
}

bool Take(std::string_view& rest, char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
}

void SkipBlanks(std::string_view& rest) {
    while (Take(rest, ' ')) {
    }
}

// Reading into an unsigned type refuses a sign, a leading blank and an empty text, so "{}" and
// "{-1}" are malformed. Blanks after the number are dropped, which lets "{0 , 5}" through.
std::size_t TakeNumber(std::string_view& rest) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || number >= NUMBER_LIMIT) ThrowMalformed();
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    SkipBlanks(rest);
    return number;
}

// Begins after the opening brace.
Item TakeItem(std::string_view& rest) {
    Item item;
    item.index = TakeNumber(rest);
    if (Take(rest, ',')) {
        SkipBlanks(rest);
        item.padsRight = Take(rest, '-');
        item.width = TakeNumber(rest);
    }
    if (Take(rest, ':')) {
        // The format runs up to the next brace of either kind; unless that is a closing one, the
        // check below throws.
        item.format = rest.substr(0, rest.find_first_of("{}"));
        rest.remove_prefix(item.format.size());
    }
    if (!Take(rest, '}')) ThrowMalformed();
    return item;
}

void AppendItem(std::string& out, const Item& item, std::span<const FormatArg> arguments) {
    if (item.index >= arguments.size()) {
        throw FormatError(
            "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    const std::string text = ToText(arguments[item.index], item.format);
    // Capping the length at the width keeps the unsigned subtraction from wrapping: width 3 leaves
    // 2 blanks for "7" and none for "12345".
    const std::size_t padding = item.width ? item.width - std::min(item.width, Ostrel::UTF8::CountUnits(text)) : 0;
    if (!item.padsRight) out.append(padding, ' ');
    out += text;
    if (item.padsRight) out.append(padding, ' ');
}

std::string FormatTime(std::chrono::local_seconds time, std::string_view pattern) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
        {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()}};

    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    std::string text;
    while (!pattern.empty()) {
        // Case matters: "MM" is the month and "mm" the minutes. A character that begins no field
        // is copied as it stands.
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        if (field == std::end(fields)) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // The length of the field's name is its least width, so March under "MM" becomes "03".
            text += fmt::format("{:0{}}", field->second, field->first.size());
            pattern.remove_prefix(field->first.size());
        }
    }
    return text;
}

struct Printer {
    std::string_view format;

    std::string operator()(std::string_view text) const { return std::string(text); }
    std::string operator()(char letter) const { return {letter}; }
    std::string operator()(FormatArg::Integer number) const { return FormatInteger(number, format); }
    // The float widens to a double here, so the digit count has to tell FormatReal how much of it
    // is meaningful.
    std::string operator()(float number) const { return FormatReal(number, FLOAT_DIGITS, format); }
    std::string operator()(double number) const { return FormatReal(number, DOUBLE_DIGITS, format); }
    std::string operator()(std::chrono::local_seconds time) const { return FormatTime(time, format); }
};

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments) {
    std::string out;
    for (std::size_t at; (at = format.find_first_of("{}")) != std::string_view::npos;) {
        const char brace = format[at];
        out += format.substr(0, at);
        format.remove_prefix(at + 1);
        // The doubled brace is tested before an item is, so "{{0}}" gives "{0}" and uses no
        // argument.
        if (Take(format, brace)) {
            out += brace;
        } else if (brace == '{') {
            AppendItem(out, TakeItem(format), arguments);
        } else {
            ThrowMalformed();
        }
    }
    return out += format;
}

std::string ToText(const FormatArg& value, std::string_view format) {
    return std::visit(Printer{format}, value.value());
}
