/*
 * Runs Lua functions in protected mode and settles what becomes of a failure. PCallCreate lays
 * down the traceback handler and the function, the caller pushes arguments, and PCall runs them
 * and logs errors. VCall and CallThrough throw instead.
 */
#include "lua_core/binding/callbacks.h"

#include "foundation/log/debug_util.h"
#include "lua_core/binding/safe_call.h"

int LuaCalls::PCallCreate(lua_State* L, const LuaFunctionRef& function) {
    const LuaSafeCall::GuardL current(L);
    LuaRaw::Reserve(L, LUA_MINSTACK);
    const int top = lua_gettop(L);
    LuaToAddonMgr::PushTraceback();
    LuaConverter<LuaFunctionRef>::Put(function);
    return top;
}

void LuaCalls::PCall(lua_State* L, int top, int arguments, int results) {
    // The handler lies below the function and its arguments: with two arguments it is at -4.
    if (lua_pcall(L, arguments, results, -arguments - 2) == 0) return;
    FWDebugUtil::TryLog(LOG_TYPE::Error, "[PCall error]{0}", LuaRaw::ErrorText(L));
    lua_settop(L, top);
    // Pushes nils so that the caller finds the promised number of results even after a failure.
    for (int i = 0; i < results; ++i) lua_pushnil(L);
}

void LuaCalls::PCall(lua_State* L, int top, int arguments) {
    PCall(L, top, arguments, 0);
    lua_settop(L, top);
}

void LuaCalls::VCall(const LuaFunctionRef& function) {
    lua_State* L = LuaToAddonMgr::m_L;
    const int top = PCallCreate(L, function);
    const bool failed = lua_pcall(L, 0, 0, -2) != 0;
    // The text is copied before lua_settop drops it from the stack.
    const std::string message = failed ? LuaRaw::ErrorText(L) : std::string();
    lua_settop(L, top);
    if (failed) throw LuaScriptFailure(message);
}

void LuaCalls::CallThrough(int arguments, int results) {
    lua_State* L = LuaToAddonMgr::m_L;
    if (lua_pcall(L, arguments, results, 0) == 0) return;
    LuaError error(LuaRaw::ErrorText(L));
    // Takes the error value from the top of the stack, so it must precede the pop.
    error.value = std::make_shared<LuaBase>(-1);
    lua_pop(L, 1);
    throw error;
}
