// The functions that the game adds to Lua's `string` table.
#pragma once

class LuaToCString {
public:
    static void Register();
};
