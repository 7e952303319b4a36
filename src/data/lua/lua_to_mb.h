// The module Quorril.MB, through which scripts load and read tables, and the metatables of its id columns and
// arrays. docs/formats.md shows their use.
#pragma once

namespace LuaToMB {

// For the list of Lua registrations.
void Register();

}  // namespace LuaToMB
