// A value for or from a script whose type is known only at run time, such as the arguments of an event.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "lua_core/lua_reference.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/object.h"

// 64-bit integers cross as the decimal text of their bit pattern, so they are asked for by name: a stray
// size_t does not compile.
struct LuaInt64 {
    std::int64_t value = 0;
};
struct LuaUInt64 {
    std::uint64_t value = 0;
};

template <class T>
concept LuaInteger = std::integral<T> && sizeof(T) <= 4 && !std::same_as<T, bool> && !std::same_as<T, char>;

// An object that is no engine object. Its handle keeps it alive.
struct LuaShared {
    // Set for an array, which scripts index from 0 and ask for its Length.
    struct ArrayAccess {
        std::size_t (*length)(const void* array);
        void (*putElement)(const void* array, std::size_t index);
    };

    std::shared_ptr<void> object;
    const std::type_info* type = nullptr;
    const ArrayAccess* array = nullptr;

    bool operator==(const LuaShared&) const = default;
};

// A byte array as scripts hold it, through a shared_ptr.
using LuaBytes = std::vector<std::uint8_t>;

// A text's bytes that are never taken for anything else: a number is not one.
struct LuaStringBuffer {
    std::string buffer;
};

class LuaValue {
public:
    using Variant = std::variant<std::monostate, bool, double, std::string, Vector3, Ref<Object>, LuaShared,
                                 LuaFunctionRef, LuaTableRef>;

    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    template <std::same_as<bool> T>
    LuaValue(T truth) : value(truth) {}
    template <class T>
        requires LuaInteger<T> || std::floating_point<T>
    LuaValue(T number) : value(static_cast<double>(number)) {}
    LuaValue(LuaUInt64 number) : value(std::to_string(number.value)) {}
    LuaValue(LuaInt64 number) : LuaValue(LuaUInt64{static_cast<std::uint64_t>(number.value)}) {}
    LuaValue(std::string text) : value(std::move(text)) {}
    LuaValue(std::string_view text) : value(std::string(text)) {}
    LuaValue(const char* text) : value(std::string(text)) {}
    LuaValue(Vector3 vector) : value(vector) {}
    template <class T>
    LuaValue(const Ref<T>& object) : value(Ref<Object>(object)) {}
    LuaValue(LuaShared object) : value(std::move(object)) {}
    LuaValue(LuaFunctionRef function) : value(std::move(function)) {}
    LuaValue(LuaTableRef table) : value(std::move(table)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(value); }
    // Null when it holds something else. Every number is a double.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    // Numbers with up to 15 digits, "True" and "False", an object's name and type; empty for nil.
    std::string ToString() const;
    bool operator==(const LuaValue&) const = default;

    Variant value;
};

using LuaArgs = std::vector<LuaValue>;
