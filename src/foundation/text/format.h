// The composite formatter behind the game's own texts: Format("{0} of {1,3} at {2:F2}", name, count, seconds).
//
// An item is {index[,alignment][:format]}; "{{" and "}}" are literal braces. A positive alignment pads on the
// left, counting 16-bit units. Numbers take D, X, x, F, N, P and G with an optional precision, or a picture such
// as "00", "0.##", "#,###" or "0%". Times take yyyy, MM, dd, HH, mm and ss. Texts ignore the format.
#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// A malformed format, an index without an argument, or a number format that is not known.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument. It only views a text, which must outlive the call.
class FormatArg {
public:
    struct Integer {
        std::uint64_t magnitude;
        bool negative;
        // The width in which a negative number is shown in hexadecimal.
        int bytes;
    };
    using Value = std::variant<std::string_view, char, Integer, float, double, std::chrono::local_seconds>;

    FormatArg() = default;
    FormatArg(std::string_view text) : mValue(text) {}
    FormatArg(const std::string& text) : mValue(std::string_view(text)) {}
    FormatArg(const char* text) : mValue(std::string_view(text ? text : "")) {}
    FormatArg(const std::exception& failure) : FormatArg(failure.what()) {}
    FormatArg(char letter) : mValue(letter) {}
    FormatArg(float number) : mValue(number) {}
    FormatArg(double number) : mValue(number) {}
    FormatArg(std::chrono::local_seconds time) : mValue(time) {}
    // A template, so that no pointer passes for a flag.
    template <std::same_as<bool> T>
    FormatArg(T flag) : FormatArg(flag ? "True" : "False") {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : mValue(ToInteger(number)) {}
    // An enumeration is shown as its number.
    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T code) : FormatArg(+static_cast<std::underlying_type_t<T>>(code)) {}
    // An absent value is shown as the empty text.
    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    const Value& value() const { return mValue; }

private:
    template <class T>
    static Integer ToInteger(T number) {
        const auto bits = static_cast<std::uint64_t>(number);
        const bool negative = std::is_signed_v<T> && static_cast<std::int64_t>(bits) < 0;
        return {negative ? 0 - bits : bits, negative, sizeof(T)};
    }

    Value mValue;
};

// With a list of arguments made at run time. Throws FormatError.
std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<FormatArg, sizeof...(Arguments)>{FormatArg(arguments)...});
}

// One value, as "{0:format}" shows it. Without a format a float has up to 7 significant digits and a double up
// to 15 ("0.1", "1E+15", "NaN", "-Infinity"), and a flag is "True" or "False".
std::string ToText(const FormatArg& value, std::string_view format = {});
