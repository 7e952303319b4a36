// The lowest layer of the glue: helpers over the Lua C API that work on any state.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <lua.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reads its arguments from slot 1 on, pushes its results and returns their count.
using LuaCSFunction = std::function<int(lua_State*)>;

// Sets the stack top back when it goes. Not while an error unwinds a binding: the top may then be the error
// value of a deeper call, and the binding's stack is dropped anyway.
class LuaStackGuard {
public:
    explicit LuaStackGuard(lua_State* L) : LuaStackGuard(L, lua_gettop(L)) {}
    LuaStackGuard(lua_State* L, int top) : mState(L), mTop(top), mExceptions(std::uncaught_exceptions()) {}
    ~LuaStackGuard();
    LuaStackGuard(const LuaStackGuard&) = delete;
    LuaStackGuard& operator=(const LuaStackGuard&) = delete;

    int top() const { return mTop; }

private:
    lua_State* mState;
    int mTop;
    int mExceptions;
};

class LuaRaw {
public:
    using Handle = std::int64_t;
    static constexpr Handle NO_HANDLE = -1;
    // The slots of a property's record.
    static constexpr int GETTER = 1;
    static constexpr int SETTER = 2;

    // Wider than the handle alone, because the table store takes every datum of 8 bytes for one of its lines.
    struct HandleDatum {
        Handle handle = NO_HANDLE;
        std::int64_t padding = 0;
    };

    // Makes room for that many more values, or throws.
    static void Reserve(lua_State* L, int count);
    // A string's bytes or a number's text; nothing for other values. The slot stays as it is.
    static std::optional<std::string> ToText(lua_State* L, int index);
    // The same without a copy, valid while the slot is. It turns a number into a string in its slot, so it is
    // not for the keys of a table walk.
    static std::optional<std::string_view> ToBytes(lua_State* L, int index);
    static void PushBytes(lua_State* L, std::string_view bytes) {
        lua_pushlstring(L, bytes.empty() ? "" : bytes.data(), bytes.size());
    }
    // The error value on top as text, "Unknown Lua Error" when it has none.
    static std::string ErrorText(lua_State* L);
    // The message handler of protected calls: appends the stack traceback.
    static int Traceback(lua_State* L);
    // Pushes the compiled chunk or, with a status other than 0, the message. Skips a byte-order mark.
    static int LoadBuffer(lua_State* L, std::string_view bytes, const std::string& chunkName);

    // On the current state the function goes behind the trampoline; on any other it is pushed as it is.
    static void PushFunction(lua_State* L, lua_CFunction function);
    // The body of a plain C function: runs `body` with L as the current state, and raises an exception as
    // "<name> : exception \n<text>" once its scopes have closed.
    static int Protect(const char* name, lua_State* L, lua_CFunction body);
    // Replaces the running function's stack with the error value for an exception, ready for lua_error.
    static void PushError(const char* name, lua_State* L, const std::exception& failure);

    // A new user datum for an object handle; it counts as one once it has a tagged metatable.
    static const HandleDatum* PushHandle(lua_State* L, Handle handle);
    static Handle ToHandle(lua_State* L, int index);
    // Any user datum that is safe to read as a handle. The caller still has to find out whether it is one.
    static const HandleDatum* PeekHandle(lua_State* L, int index) {
        const void* datum = lua_touserdata(L, index);
        return datum && lua_objlen(L, index) == sizeof(HandleDatum) ? static_cast<const HandleDatum*>(datum) : nullptr;
    }
    // The key that marks the metatables of object handles.
    static void* Tag();
    // Both change the class metatable on top: members are looked up along its chain of metatables, and a
    // table {getter, setter} found there is a property.
    static void SetClassIndex(lua_State* L);
    static void SetClassNewIndex(lua_State* L);
    // Makes the class metatable on top its own "__index" when no metatable of its chain holds a property or any
    // other table, and each has the look-up of SetClassIndex or is its own: Lua then finds a member along the chain
    // without a call into C. Otherwise it gets the look-up of SetClassIndex. Any other "__index" is left alone.
    static void RefreshClassIndex(lua_State* L);
};
