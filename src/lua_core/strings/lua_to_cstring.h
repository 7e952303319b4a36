// The functions that the game adds to Lua's `string` table.
#pragma once

struct lua_State;

class LuaToCString {
public:
    static void Register();

private:
    // In record_packer.cpp.
    static int pack(lua_State* L);
    static int unpack(lua_State* L);
    // In string_merge.cpp.
    static int merge(lua_State* L);
};
