/*
 * Pushes a script module by its path, and turns a script's argument into text. Plain values and
 * handles are converted in C++; others, such as ordinary tables, go through the global tostring.
 */
#include "lua_core/lua_rgs_helper.h"

#include <fmt/format.h>

#include "lua_core/state/module_path.h"

void LuaRgsHelper::PushModule(std::string_view name) {
    if (!PushModulePath(State(), name)) throw std::runtime_error(fmt::format("Bad module name {}", name));
}

std::string LuaRgsHelper::GetAnyText(int index) {
    lua_State* L = State();
    // A missing argument reads "nil", while one whose value comes out as nil throws below.
    if (!IsArg(index)) return "nil";
    const int type = lua_type(L, index);
    const bool isPlain = type == LUA_TNIL || type == LUA_TBOOLEAN || type == LUA_TNUMBER || type == LUA_TSTRING;
    if (isPlain || LuaRaw::ToHandle(L, index) != LuaRaw::NO_HANDLE) {
        const LuaValue value = GetVarObject(index);
        if (value.IsNil()) throw LuaError(fmt::format("bad argument #{} (string expected, got nil)", index));
        return value.ToString();
    }
    const LuaStackGuard guard(L);
    lua_pushvalue(L, index);
    lua_getglobal(L, "tostring");
    lua_insert(L, -2);
    CallThrough(1, 1);
    return Get<std::string>(-1);
}
