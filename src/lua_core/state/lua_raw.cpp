#include "lua_core/state/lua_raw.h"

#include <fmt/format.h>

#include "lua_core/binding/safe_call.h"

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Pushes what the table holds under the key in slot 2, and returns its type.
int PushMember(lua_State* L, int table) {
    lua_pushvalue(L, 2);
    lua_rawget(L, table);
    return lua_type(L, -1);
}

// Leaves the member named by slot 2 on top, nil when the class and its bases lack it, and returns its type.
// The class's metatable is the running function's up-value.
int FindMember(lua_State* L) {
    constexpr int OWN_CLASS = lua_upvalueindex(1);
    int type = PushMember(L, OWN_CLASS);
    if (type != LUA_TNIL || !lua_getmetatable(L, OWN_CLASS)) return type;
    while ((type = PushMember(L, -2)) == LUA_TNIL && lua_getmetatable(L, -2)) {
        lua_replace(L, -3);
        lua_pop(L, 1);
    }
    return type;
}

// These two call accessors unprotected: they have no C++ scope to close, and the accessors switch the state.
int ClassIndex(lua_State* L) {
    if (FindMember(L) != LUA_TTABLE) return 1;
    lua_rawgeti(L, -1, LuaRaw::GETTER);
    if (lua_isnil(L, -1)) return 1;
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_call(L, 2, 1);
    return 1;
}

int RefuseAssignment(lua_State* L) {
    throw LuaError(fmt::format("no writable property '{}'", LuaRaw::ToText(L, 2).value_or("?")));
}

int ClassNewIndex(lua_State* L) {
    if (FindMember(L) == LUA_TTABLE) {
        lua_rawgeti(L, -1, LuaRaw::SETTER);
        if (lua_isnil(L, -1)) return LuaRaw::Protect("__newindex", L, RefuseAssignment);
        for (int slot = 1; slot <= 3; ++slot) lua_pushvalue(L, slot);
        lua_call(L, 3, 0);
        return 0;
    }
    if (!lua_istable(L, 1)) return LuaRaw::Protect("__newindex", L, RefuseAssignment);
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
}

// A metatable whose "__index" is its own or the class look-up.
bool IsClassMetatable(lua_State* L, int metatable) {
    lua_pushliteral(L, "__index");
    lua_rawget(L, metatable);
    const bool managed = lua_rawequal(L, -1, metatable) || lua_tocfunction(L, -1) == ClassIndex;
    lua_pop(L, 1);
    return managed;
}

// The class look-up takes any table member for a property, one without a getter too, which then reads nil.
bool HoldsProperty(lua_State* L, int table) {
    for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) {
        if (lua_istable(L, -1)) {
            lua_pop(L, 2);
            return true;
        }
    }
    return false;
}

// Lua passes a metatable's "__index" the table that it searched, not the handle, so that only a chain without
// properties may be searched by Lua itself.
bool NeedsClassIndex(lua_State* L, int metatable) {
    const LuaStackGuard guard(L);
    lua_pushvalue(L, metatable);
    const int table = lua_gettop(L);
    for (;;) {
        if (!IsClassMetatable(L, table) || HoldsProperty(L, table)) return true;
        if (!lua_getmetatable(L, table)) return false;
        lua_replace(L, table);
    }
}

void SetMetamethod(lua_State* L, const char* name, lua_CFunction function) {
    lua_pushstring(L, name);
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, function, 1);
    lua_rawset(L, -3);
}

}  // namespace

LuaStackGuard::~LuaStackGuard() {
    lua_Debug running;
    if (std::uncaught_exceptions() > mExceptions && lua_getstack(mState, 0, &running)) return;
    lua_settop(mState, mTop);
}

void LuaRaw::Reserve(lua_State* L, int count) {
    if (!lua_checkstack(L, count)) throw std::length_error("too many values for the Lua stack");
}

std::optional<std::string> LuaRaw::ToText(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TNUMBER) return fmt::format("{:.14g}", lua_tonumber(L, index));
    const auto bytes = ToBytes(L, index);
    return bytes ? std::optional<std::string>(*bytes) : std::nullopt;
}

std::optional<std::string_view> LuaRaw::ToBytes(lua_State* L, int index) {
    std::size_t length = 0;
    const char* bytes = lua_tolstring(L, index, &length);
    return bytes ? std::optional(std::string_view(bytes, length)) : std::nullopt;
}

std::string LuaRaw::ErrorText(lua_State* L) {
    return ToText(L, -1).value_or("Unknown Lua Error");
}

int LuaRaw::Traceback(lua_State* L) {
    constexpr int FAILING_LEVEL = 2;
    lua_settop(L, 1);
    lua_getglobal(L, "debug");
    if (lua_istable(L, -1)) lua_getfield(L, -1, "traceback");
    if (!lua_isstring(L, 1) || !lua_isfunction(L, -1)) {
        lua_settop(L, 1);
        return 1;
    }
    lua_pushvalue(L, 1);
    lua_pushinteger(L, FAILING_LEVEL);
    lua_call(L, 2, 1);
    return 1;
}

int LuaRaw::LoadBuffer(lua_State* L, std::string_view bytes, const std::string& chunkName) {
    if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.remove_prefix(BYTE_ORDER_MARK.size());
    return luaL_loadbuffer(L, bytes.data(), bytes.size(), chunkName.c_str());
}

void LuaRaw::PushFunction(lua_State* L, lua_CFunction function) {
    if (L == LuaToAddonMgr::m_L) return LuaSafeCall::Push(function);
    lua_pushcfunction(L, function);
}

int LuaRaw::Protect(const char* name, lua_State* L, lua_CFunction body) {
    try {
        const LuaSafeCall::GuardL current(L);
        return body(L);
    } catch (const std::exception& failure) {
        PushError(name, L, failure);
    }
    return lua_error(L);
}

void LuaRaw::PushError(const char* name, lua_State* L, const std::exception& failure) {
    lua_settop(L, 0);
    const auto* bare = dynamic_cast<const LuaError*>(&failure);
    if (!bare) return PushBytes(L, fmt::format("{} : exception \n{}", name, failure.what()));
    if (!bare->value) return lua_pushstring(L, bare->what());
    const LuaSafeCall::GuardL current(L);
    bare->value->Push();
}

const LuaRaw::HandleDatum* LuaRaw::PushHandle(lua_State* L, Handle handle) {
    return new (lua_newuserdata(L, sizeof(HandleDatum))) HandleDatum{.handle = handle};
}

LuaRaw::Handle LuaRaw::ToHandle(lua_State* L, int index) {
    const HandleDatum* datum = PeekHandle(L, index);
    if (!datum || !lua_getmetatable(L, index)) return NO_HANDLE;
    lua_pushlightuserdata(L, Tag());
    lua_rawget(L, -2);
    const bool tagged = lua_toboolean(L, -1) != 0;
    lua_pop(L, 2);
    return tagged ? datum->handle : NO_HANDLE;
}

void* LuaRaw::Tag() {
    static char tag;
    return &tag;
}

void LuaRaw::SetClassIndex(lua_State* L) {
    SetMetamethod(L, "__index", ClassIndex);
}

void LuaRaw::SetClassNewIndex(lua_State* L) {
    SetMetamethod(L, "__newindex", ClassNewIndex);
}

void LuaRaw::RefreshClassIndex(lua_State* L) {
    const int metatable = lua_gettop(L);
    if (!IsClassMetatable(L, metatable)) return;
    Reserve(L, LUA_MINSTACK);
    lua_pushliteral(L, "__index");
    lua_rawget(L, metatable);
    const bool own = lua_rawequal(L, -1, metatable);
    lua_pop(L, 1);
    if (NeedsClassIndex(L, metatable)) {
        if (own) SetClassIndex(L);
        return;
    }
    lua_pushliteral(L, "__index");
    lua_pushvalue(L, metatable);
    lua_rawset(L, metatable);
}
