#include "lua_core/state/module_path.h"

#include "foundation/text/strings.h"

bool PushModulePath(lua_State* L, std::string_view name, void (*onCreate)(lua_State*)) {
    LuaRaw::Reserve(L, LUA_MINSTACK);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    for (const std::string& piece : SplitText(name, ".")) {
        LuaRaw::PushBytes(L, piece);
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            LuaRaw::PushBytes(L, piece);
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
            if (onCreate) onCreate(L);
        } else if (!lua_istable(L, -1)) {
            lua_pop(L, 2);
            return false;
        }
        lua_remove(L, -2);
    }
    return true;
}
