// Everything that the program offers to the scripts.
#pragma once

#include "lua_core/lua_to_addon_mgr.h"

struct LaunchOptions;

// In the order in which they are registered.
std::vector<LuaToAddonMgr::Registration> LuaRegistrations(const LaunchOptions& options);
