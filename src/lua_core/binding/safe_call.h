// The trampoline behind every registered function: it makes the calling Lua thread the current state, and
// turns an exception into a Lua error once every C++ scope has closed.
#pragma once

#include <string>
#include <utility>

#include "lua_core/lua_to_addon_mgr.h"

class LuaSafeCall {
public:
    // Makes a Lua thread the current state for its own life.
    class GuardL {
    public:
        explicit GuardL(lua_State* L) : mFormer(std::exchange(LuaToAddonMgr::m_L, L)) {}
        ~GuardL() { LuaToAddonMgr::m_L = mFormer; }
        GuardL(const GuardL&) = delete;
        GuardL& operator=(const GuardL&) = delete;

    private:
        lua_State* mFormer;
    };

    // Enters the function in the call table and returns its number, from 1.
    static int Make(LuaCSFunction function);
    // Pushes a closure of the function. It takes `upCount` values off the stack as its up-values from 2 on.
    static void Push(LuaCSFunction function, int upCount = 0);
    static int Call(lua_State* L);

private:
    friend class LuaScriptMgr;
    static void Clear();
};
