/*
 * Holds the conversions between Lua slots and C++ values that need more than a line: 64-bit
 * integers, enumerations, vectors, functions, types and values of any kind. They work on the one
 * current state that State() returns, and each Put leaves a single value on its stack. The Get
 * functions differ in strictness: some fall back to a default, while others throw or, with `safe`,
 * log and return null. The handle helpers at the top serve both to recognise types and to word the
 * errors.
 */
#include "lua_core/binding/converters.h"

#include <fmt/format.h>

#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"

namespace {

// A number, or member names joined by commas.
std::optional<int> ParseEnum(std::string_view text, const LuaConversion::EnumMembers& members) {
    // A number is taken as it stands, without asking whether a member has that value.
    if (const auto number = TryParseInt(text)) return number;
    int combined = 0;
    for (const std::string& name : SplitText(text, ",")) {
        const auto member = std::ranges::find(members, TrimText(name), &std::pair<std::string_view, int>::first);
        // One unknown name rejects the whole text, not just its own part.
        if (member == members.end()) return std::nullopt;
        // Names combine as flags: with A = 1 and B = 4, "A, B" gives 5.
        combined |= member->second;
    }
    return combined;
}

// The class of a live handle's object, else null.
const LuaType* TypeOfHandle(int index) {
    // An engine object reports its actual class, while a shared handle reports the type recorded
    // when it was pushed.
    if (const Object* object = LuaObjectStore::GetEngineObject(index)) return &LuaType::Of(typeid(*object));
    const LuaShared* shared = LuaObjectStore::GetShared(index);
    return shared ? &LuaType::Of(*shared->type) : nullptr;
}

const LuaType* TypeInHandle(int index) {
    const LuaShared* shared = LuaObjectStore::GetShared(index);
    // The recorded type is compared first, because the cast from the untyped pointer checks
    // nothing.
    return shared && *shared->type == typeid(LuaType) ? static_cast<const LuaType*>(shared->object.get()) : nullptr;
}

const LuaType* TypeByName(lua_State* L, int index) {
    // Only real strings are looked up. The type test also keeps a number in the slot from being
    // read as a name.
    return lua_type(L, index) == LUA_TSTRING ? LuaToAddonMgr::GetType(*LuaRaw::ToBytes(L, index)) : nullptr;
}

}  // namespace

// "12 34x5" gives 1234: the blank is skipped and the x ends the reading. Text without leading
// digits gives 0.
std::uint64_t LuaConversion::ParseULong(std::string_view text) {
    std::uint64_t value = 0;
    for (const char letter : text) {
        if (letter == ' ') continue;
        if (letter < '0' || letter > '9') break;
        // Unsigned arithmetic wraps at 2^64, so "18446744073709551616" gives 0.
        value = value * 10 + static_cast<std::uint64_t>(letter - '0');
    }
    return value;
}

// Pushed as text because a Lua number is a double here, which is exact only up to 2^53.
void LuaConversion::PutULong(std::uint64_t value) {
    const fmt::format_int digits(value);
    lua_pushlstring(State(), digits.data(), digits.size());
}

std::uint64_t LuaConversion::GetULong(int index) {
    if (lua_type(State(), index) == LUA_TSTRING) return ParseULong(*LuaRaw::ToBytes(State(), index));
    // Goes through the signed type so that a negative number becomes its two's complement: -1
    // gives 2^64 - 1. A slot that holds no number reads as 0.
    return static_cast<std::uint64_t>(ToInt<std::int64_t>(lua_tonumber(State(), index)));
}

void LuaConversion::PutEnum(int value, const EnumMembers& members) {
    const auto member = std::ranges::find(members, value, &EnumMembers::value_type::second);
    // A value without a member, such as combined flags, is pushed as its digits, which ParseEnum
    // reads back. If members share a value, the first one names it.
    LuaRaw::PushBytes(State(), member != members.end() ? std::string(member->first) : std::to_string(value));
}

bool LuaConversion::IsEnum(int index, const EnumMembers& members) {
    const int type = lua_type(State(), index);
    // Any number passes, even one that no member has; a string must parse completely.
    return type == LUA_TNUMBER || (type == LUA_TSTRING && ParseEnum(*LuaRaw::ToBytes(State(), index), members));
}

// Numbers are not matched against the members. A slot without text and a text that does not parse
// throw different exceptions.
int LuaConversion::GetEnum(int index, const EnumMembers& members) {
    if (lua_type(State(), index) == LUA_TNUMBER) return ToInt(lua_tonumber(State(), index));
    const auto text = LuaRaw::ToBytes(State(), index);
    if (!text) throw NullReference("a name or a number of the enumeration is missing");
    if (const auto value = ParseEnum(*text, members)) return *value;
    throw std::invalid_argument(fmt::format("the enumeration has no member \"{}\"", *text));
}

// One entry is made for each letter, so "xy" ignores the last two components that the caller
// filled in.
void LuaConversion::PutMembers(std::string_view names, Vector4 members) {
    lua_State* L = State();
    lua_createtable(L, 0, static_cast<int>(names.size()));
    int member = 0;
    for (const char& name : names) {
        lua_pushlstring(L, &name, 1);
        lua_pushnumber(L, members[member++]);
        lua_rawset(L, -3);
    }
}

Vector4 LuaConversion::GetMembers(int index, std::string_view names, Vector4 fallback) {
    lua_State* L = State();
    // Anything but a table gives the fallback whole; within a table it fills only the members that
    // are absent.
    if (!lua_istable(L, index)) return fallback;
    const LuaStackGuard guard(L);
    // The copy gives the table an absolute position, since a relative index would shift with each
    // push below.
    lua_pushvalue(L, index);
    const int table = lua_gettop(L);
    Vector4 members = fallback;
    int member = 0;
    for (const char& name : names) {
        lua_pushlstring(L, &name, 1);
        lua_rawget(L, table);
        // The letter goes first, then the list position, which counts from 1 in Lua. With "xy",
        // {5, y = 7} gives 5 and 7.
        if (lua_isnil(L, -1)) lua_rawgeti(L, table, member + 1);
        if (!lua_isnil(L, -1)) members[member] = LuaConverter<float>::Get(-1);
        // Drops the value, so that the stack does not grow from one member to the next.
        lua_settop(L, table);
        ++member;
    }
    return members;
}

// A scene object stands for itself and a component for its owner. A null object fails both casts
// and gives null.
GameObject* LuaConversion::SceneObjectOf(Object* object) {
    if (auto* sceneObject = dynamic_cast<GameObject*>(object)) return sceneObject;
    const auto* component = dynamic_cast<Component*>(object);
    return component ? component->gameObject().get() : nullptr;
}

// Returns quietly when the slot holds no live handle, and the caller then answers with its own
// empty value.
void LuaConversion::RefuseOtherHandle(int index, const std::type_info& wanted) {
    if (const LuaType* actual = TypeOfHandle(index)) {
        throw std::invalid_argument(fmt::format("invalid cast from {} to {}", actual->name, LuaType::Of(wanted).name));
    }
}

void LuaConversion::RgsError(bool safe, const std::string& message) {
    if (!safe) throw LuaError(message);
    FWDebugUtil::LogError(message);
}

LuaFunctionRef LuaConverter<LuaFunctionRef>::Get(int index, bool safe) {
    if (Check(index)) return std::make_shared<LuaFunction>(index);
    // Nil is a valid way to say "no function" and is not reported; other values are.
    if (!lua_isnil(State(), index)) RgsError(safe, "Converter : bad function");
    return nullptr;
}

void LuaConverter<const LuaType*>::Put(const LuaType* type) {
    // Types last as long as the process, so the handle owns nothing.
    const std::shared_ptr<void> unowned(std::shared_ptr<void>(), const_cast<LuaType*>(type));
    LuaObjectStore::Push(LuaShared{unowned, &typeid(LuaType)});
}

// A handle is tried before a name. The branches after that only choose the message; nil, numbers
// and other plain values give null without one.
const LuaType* LuaConverter<const LuaType*>::Get(int index, bool safe) {
    if (const LuaType* type = TypeInHandle(index)) return type;
    if (const LuaType* type = TypeByName(State(), index)) return type;
    if (lua_type(State(), index) == LUA_TSTRING) {
        RgsError(safe, "bad type name : " + LuaConverter<std::string>::Get(index));
    } else if (const LuaType* other = TypeOfHandle(index)) {
        // Shortens the name to the part after its last dot. Without a dot, npos + 1 wraps to 0 and
        // the whole name is kept.
        RgsError(safe, "need Type, got " + other->name.substr(other->name.rfind('.') + 1));
    } else if (lua_type(State(), index) == LUA_TUSERDATA) {
        RgsError(safe, "null type");
    }
    return nullptr;
}

bool LuaConverter<const LuaType*>::Check(int index) {
    return TypeInHandle(index) || TypeByName(State(), index);
}

const TypeInfo& LuaConverter<TypeInfo>::Get(int index) {
    const LuaType* type = LuaConverter<const LuaType*>::Get(index);
    // A bad handle or name has already thrown in Get, so this catches the values that Get passes
    // over quietly, such as nil.
    if (!type) throw LuaError("null type");
    if (!type->info) throw std::invalid_argument(type->name + " is no class of the engine");
    return *type->info;
}

void LuaConverter<LuaValue>::Put(const LuaValue& value) {
    std::visit(
        []<class T>(const T& held) {
            // The branches must be `if constexpr`: LuaConverter has no version for monostate or
            // LuaShared, and instantiating the general one fails to compile.
            if constexpr (std::same_as<T, std::monostate>) {
                lua_pushnil(State());
            } else if constexpr (std::same_as<T, LuaShared>) {
                LuaObjectStore::Push(held);
            } else {
                LuaConverter<T>::Put(held);
            }
        },
        value.value);
}

LuaValue LuaConverter<LuaValue>::Get(int index) {
    // Chooses by the actual type of the slot, so the string "5" stays a string although Lua could
    // convert it to a number.
    switch (lua_type(State(), index)) {
        case LUA_TBOOLEAN: return LuaConverter<bool>::Get(index);
        case LUA_TNUMBER: return LuaConverter<double>::Get(index);
        case LUA_TSTRING: return LuaConverter<std::string>::Get(index);
        case LUA_TFUNCTION: return LuaConverter<LuaFunctionRef>::Get(index);
        case LUA_TUSERDATA: return LuaObjectStore::GetObject(index);
        default: return {};
    }
}
