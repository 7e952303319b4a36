// Tables that are reached from the globals by a dotted name.
#pragma once

#include <string_view>

#include "lua_core/state/lua_raw.h"

// Pushes the table, making what is missing of the path; `onCreate` is called with each new table on top.
// False, with nothing pushed, when a value that is no table is in the way.
bool PushModulePath(lua_State* L, std::string_view name, void (*onCreate)(lua_State*) = nullptr);
