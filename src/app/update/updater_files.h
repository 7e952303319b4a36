// The update script's files, and how its state refuses what it does not offer. A read or an open runs in C, where
// no hook can stop the script in time: a pipe that nobody writes to, a terminal or a device would keep the update
// screen waiting without end, deaf to the window's close. So the script reaches regular files only, judged by the
// descriptor once it is open and opened without the wait of a pipe, and no read of standard input.
#pragma once

#include <string>

#include "lua_core/state/lua_raw.h"

namespace UpdaterFiles {

// Puts checked opens and reads in the place of every way of the standard libraries to open or read a file: the
// io library's, dofile, loadfile and require's search of package.path.
void Fence(lua_State* L);

// Logs that the update script asked for what it is not offered, even where the script catches the error, and
// throws the error that reaches it: "WHAT is not offered to an update script".
[[noreturn]] void Refuse(const std::string& what);

// Turns an exception into a Lua error, once every C++ scope has closed.
template <lua_CFunction BODY>
int Caught(lua_State* L) {
    try {
        return BODY(L);
    } catch (const std::exception& failure) {
        LuaRaw::PushError("r5aux", L, failure);
    }
    return lua_error(L);
}

}  // namespace UpdaterFiles
