// One Lua state with its libraries and the glue that every binding stands on.
#pragma once

#include <memory>

#include "lua_core/lua_reference.h"

class LuaScriptMgr {
public:
    // Becomes the current state, with `require` reading through LuaToAddonMgr::ReadLuaFile.
    LuaScriptMgr();
    ~LuaScriptMgr();
    LuaScriptMgr(const LuaScriptMgr&) = delete;
    LuaScriptMgr& operator=(const LuaScriptMgr&) = delete;

    // The standard libraries, "cjson" and "cjson.safe": also for a state that is not the game's.
    static void OpenLibraries(lua_State* L);
    // "ui.util" and "ui.util.lua" both give "ui/util".
    static std::string RequiredPath(std::string_view name);

    // Offers scripts what the glue has of the engine: Kestrix.Application.Quit, the scripts' own sequence of
    // Random behind math.random and math.randomseed, and the engine's clock behind os.time and os.date.
    void Start();
    // Frees the references that were dropped since the last frame.
    void Update();

    lua_State* root() const { return refGCList->root(); }

    const std::shared_ptr<LuaRefQueue> refGCList;
};
