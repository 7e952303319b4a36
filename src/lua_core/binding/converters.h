// How each C++ type crosses to and from Lua. A converter has Put (pushes one value), Get (reads a slot of the
// current state, leniently) and Check (whether the slot really holds such a value).
//
//     type                          in Lua                      what Get makes of anything else
//     bool                          boolean                     its truth
//     integers to 32 bits, floats   number                      0; fractions are cut off, ranges saturate or wrap
//     LuaInt64, LuaUInt64           decimal text                a number's value, else 0
//     std::string, string_view      string                      a number's text, else empty
//     std::optional<T>              T or nil                    nothing, unless the slot passes T's Check
//     an enum with EnumNames        its name                    a number's value; else it throws
//     Vector2, Vector3, Color       {x, y, z}, {r, g, b, a}     zeros, and an alpha of 1
//     Ref<GameObject>               handle                      a component's object, else false
//     Ref<a component>              handle                      that component of the handle's object, else false
//     Ref<other>, shared_ptr<T>     handle                      false; it throws for a handle of another class
//     std::vector<T>, also shared   handle indexed from 0       likewise
//     LuaFunctionRef                function                    null for nil, else "Converter : bad function"
//     LuaTableRef                   table                       null
//     const LuaType*                handle, or a dotted name    null; a Lua error for a bad handle or name
//     const TypeInfo& (Get only)    the same                    a Lua error
//     LuaValue                      anything                    nil for a table
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lua_core/lua_to_addon_mgr.h"
#include "platform/engine/scene.h"

// What the converters share.
class LuaConversion {
public:
    using EnumMembers = EnumTable<int>;

    // A negative number gives its two's complement.
    static std::uint32_t ToUnsigned(double number) {
        return number < 0 ? static_cast<std::uint32_t>(ToInt(number)) : ToInt<std::uint32_t>(number);
    }
    // Skips blanks, stops at the first other character that is no digit, and wraps around.
    static std::uint64_t ParseULong(std::string_view text);
    static void PutULong(std::uint64_t value);
    static std::uint64_t GetULong(int index);

    static void PutEnum(int value, const EnumMembers& members);
    static bool IsEnum(int index, const EnumMembers& members);
    static int GetEnum(int index, const EnumMembers& members);

    // The members of a vector or a colour, named by one letter each; a list {1, 2, 3} is read too.
    static void PutMembers(std::string_view names, Vector4 members);
    static Vector4 GetMembers(int index, std::string_view names, Vector4 fallback = {});

    // Null for a handle of anything but a scene object or a component.
    static GameObject* SceneObjectOf(Object* object);
    // Throws if the slot holds a live handle, which is then known to be of the wrong class.
    static void RefuseOtherHandle(int index, const std::type_info& wanted);
    // Logs the message when `safe`, else throws it as a LuaError.
    static void RgsError(bool safe, const std::string& message);

protected:
    static lua_State* State() { return LuaToAddonMgr::m_L; }
};

template <class T>
struct LuaConverter {
    static_assert(sizeof(T) == 0,
                  "This type does not cross to Lua. For a size or a 64-bit integer, cast to int "
                  "or say LuaInt64; for an object, use its Ref or shared_ptr.");
};

template <>
struct LuaConverter<bool> : LuaConversion {
    static void Put(bool value) { lua_pushboolean(State(), value); }
    static bool Get(int index) { return lua_toboolean(State(), index) != 0; }
    static bool Check(int index) { return lua_isboolean(State(), index); }
};

template <class T>
    requires LuaInteger<T> || std::floating_point<T>
struct LuaConverter<T> : LuaConversion {
    static void Put(T value) { lua_pushnumber(State(), static_cast<double>(value)); }
    static T Get(int index) {
        const double number = lua_tonumber(State(), index);
        if constexpr (std::floating_point<T>) {
            return static_cast<T>(number);
        } else if constexpr (std::signed_integral<T>) {
            return static_cast<T>(ToInt(number));
        } else {
            return static_cast<T>(ToUnsigned(number));
        }
    }
    static bool Check(int index) { return lua_isnumber(State(), index) != 0; }
};

template <class T>
    requires std::same_as<T, LuaInt64> || std::same_as<T, LuaUInt64>
struct LuaConverter<T> : LuaConversion {
    static void Put(T number) { PutULong(static_cast<std::uint64_t>(number.value)); }
    static T Get(int index) { return {static_cast<decltype(T::value)>(GetULong(index))}; }
    static bool Check(int index) { return lua_isstring(State(), index) != 0; }
};

// The view lasts as long as the slot, which it turns from a number into a string.
template <>
struct LuaConverter<std::string_view> : LuaConversion {
    static void Put(std::string_view text) { LuaRaw::PushBytes(State(), text); }
    static std::string_view Get(int index) { return LuaRaw::ToBytes(State(), index).value_or(""); }
    static bool Check(int index) { return lua_isstring(State(), index) != 0; }
};

template <>
struct LuaConverter<std::string> : LuaConverter<std::string_view> {
    static std::string Get(int index) { return LuaRaw::ToText(State(), index).value_or(""); }
};

template <>
struct LuaConverter<const char*> : LuaConversion {
    static void Put(const char* text) { lua_pushstring(State(), text); }
};

template <>
struct LuaConverter<std::nullptr_t> : LuaConversion {
    static void Put(std::nullptr_t) { lua_pushnil(State()); }
};

template <>
struct LuaConverter<LuaStringBuffer> : LuaConversion {
    static void Put(const LuaStringBuffer& bytes) { LuaRaw::PushBytes(State(), bytes.buffer); }
    static LuaStringBuffer Get(int index) { return {LuaConverter<std::string>::Get(index)}; }
    static bool Check(int index) { return lua_type(State(), index) == LUA_TSTRING; }
};

template <class T>
struct LuaConverter<std::optional<T>> : LuaConversion {
    static void Put(const std::optional<T>& value) { value ? LuaConverter<T>::Put(*value) : lua_pushnil(State()); }
    static std::optional<T> Get(int index) {
        return Check(index) ? std::optional<T>(LuaConverter<T>::Get(index)) : std::nullopt;
    }
    static bool Check(int index) { return LuaConverter<T>::Check(index); }
};

template <class E>
    requires std::is_enum_v<E>
struct LuaConverter<E> : LuaConversion {
    static void Put(E value) { PutEnum(static_cast<int>(value), Members()); }
    static E Get(int index) { return static_cast<E>(GetEnum(index, Members())); }
    static E SafeGet(int index) {
        try {
            return Get(index);
        } catch (const std::exception& failure) {
            RgsError(true, std::string("ConverterE : ") + failure.what());
            return E{};
        }
    }
    static bool Check(int index) { return IsEnum(index, Members()); }

private:
    static const EnumMembers& Members() {
        static const EnumMembers members = [] {
            EnumMembers list;
            for (const auto& [name, value] : EnumNames(E{})) list.emplace_back(name, static_cast<int>(value));
            return list;
        }();
        return members;
    }
};

template <>
struct LuaConverter<Vector2> : LuaConversion {
    static void Put(Vector2 vector) { PutMembers("xy", Vector4(vector, 0, 0)); }
    static Vector2 Get(int index) { return Vector2(GetMembers(index, "xy")); }
    static bool Check(int index) { return lua_istable(State(), index); }
};

template <>
struct LuaConverter<Vector3> : LuaConversion {
    static void Put(Vector3 vector) { PutMembers("xyz", Vector4(vector, 0)); }
    static Vector3 Get(int index) { return Vector3(GetMembers(index, "xyz")); }
    static bool Check(int index) { return lua_istable(State(), index); }
};

template <>
struct LuaConverter<Color> : LuaConversion {
    static void Put(Color color) { PutMembers("rgba", {color.r, color.g, color.b, color.a}); }
    static Color Get(int index) {
        const Vector4 channels = GetMembers(index, "rgba", {0, 0, 0, 1});
        return {channels.x, channels.y, channels.z, channels.w};
    }
    static bool Check(int index) { return lua_istable(State(), index); }
};

template <class T>
struct LuaConverter<Ref<T>> : LuaConversion {
    static void Put(const Ref<T>& object) { LuaObjectStore::Push(object); }
    static Ref<T> Get(int index) {
        Object* object = LuaObjectStore::GetEngineObject(index);
        if (T* same = Cast(object)) return same;
        if constexpr (std::same_as<T, GameObject>) {
            return SceneObjectOf(object);
        } else if constexpr (std::derived_from<T, Component>) {
            const GameObject* owner = SceneObjectOf(object);
            if constexpr (std::same_as<T, Transform>) return owner ? owner->transform() : nullptr;
            return owner ? owner->GetComponent<T>() : nullptr;
        } else {
            RefuseOtherHandle(index, typeid(T));
            return {};
        }
    }
    static bool Check(int index) { return Cast(LuaObjectStore::GetEngineObject(index)) != nullptr; }
    // Raises the text unless the slot passes Check.
    static Ref<T> GetExact(int index, const std::string& invalid) {
        T* object = Cast(LuaObjectStore::GetEngineObject(index));
        if (!object) RgsError(false, invalid);
        return object;
    }

private:
    // Nearly every handle is of the very class that is asked for, and that is quicker to see than a cast is.
    static T* Cast(Object* object) {
        if (object && &typeid(*object) == &typeid(T)) return static_cast<T*>(object);
        return dynamic_cast<T*>(object);
    }
};

template <class T>
struct LuaConverter<Hold<T>> : LuaConverter<Ref<T>> {};

template <class T>
inline constexpr const LuaShared::ArrayAccess* LUA_ARRAY_ACCESS = nullptr;

template <class T>
inline constexpr LuaShared::ArrayAccess LUA_VECTOR_ACCESS{
    [](const void* array) { return static_cast<const std::vector<T>*>(array)->size(); },
    [](const void* array, std::size_t index) {
        LuaConverter<T>::Put((*static_cast<const std::vector<T>*>(array))[index]);
    }};

template <class T>
inline constexpr const LuaShared::ArrayAccess* LUA_ARRAY_ACCESS<std::vector<T>> = &LUA_VECTOR_ACCESS<T>;

// The handle's class is T itself, whatever the object derives from.
template <class T>
struct LuaConverter<std::shared_ptr<T>> : LuaConversion {
    static void Put(std::shared_ptr<T> object) {
        LuaObjectStore::Push(LuaShared{std::move(object), &typeid(T), LUA_ARRAY_ACCESS<T>});
    }
    static std::shared_ptr<T> Get(int index) {
        if (Check(index)) return std::static_pointer_cast<T>(LuaObjectStore::GetShared(index)->object);
        RefuseOtherHandle(index, typeid(T));
        return nullptr;
    }
    static bool Check(int index) {
        const LuaShared* shared = LuaObjectStore::GetShared(index);
        return shared && *shared->type == typeid(T);
    }
};

template <class T>
struct LuaConverter<std::vector<T>> {
    using Shared = LuaConverter<std::shared_ptr<std::vector<T>>>;

    static void Put(std::vector<T> array) { Shared::Put(std::make_shared<std::vector<T>>(std::move(array))); }
    static std::vector<T> Get(int index) {
        const auto array = Shared::Get(index);
        return array ? *array : std::vector<T>();
    }
    static bool Check(int index) { return Shared::Check(index); }
};

template <>
struct LuaConverter<LuaFunctionRef> : LuaConversion {
    static void Put(const LuaFunctionRef& function) { function ? function->Push() : lua_pushnil(State()); }
    static LuaFunctionRef Get(int index, bool safe = false);
    static LuaFunctionRef SafeGet(int index) { return Get(index, true); }
    static bool Check(int index) { return lua_isfunction(State(), index); }
};

template <>
struct LuaConverter<LuaTableRef> : LuaConversion {
    static void Put(const LuaTableRef& table) { table ? table->Push() : lua_pushnil(State()); }
    static LuaTableRef Get(int index) { return Check(index) ? std::make_shared<LuaRgsTableX>(index) : nullptr; }
    static bool Check(int index) { return lua_istable(State(), index); }
};

template <>
struct LuaConverter<const LuaType*> : LuaConversion {
    static void Put(const LuaType* type);
    static const LuaType* Get(int index, bool safe = false);
    static const LuaType* SafeGet(int index) { return Get(index, true); }
    static bool Check(int index);
};

template <>
struct LuaConverter<TypeInfo> {
    static const TypeInfo& Get(int index);
    static bool Check(int index) { return LuaConverter<const LuaType*>::Check(index); }
};

template <>
struct LuaConverter<LuaValue> : LuaConversion {
    static void Put(const LuaValue& value);
    static LuaValue Get(int index);
    static bool Check(int index) { return !lua_isnone(State(), index); }
};
