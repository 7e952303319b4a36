// Lets scripts load a constant file into a table.
#pragma once

#include <optional>
#include <string>

#include "lua_core/lua_reference.h"

namespace GameMod {

class LuaToXCode {
public:
    // Registered as it is. Reads the asset `file` + ".txt"; false when the table, the name or the file is missing.
    // A malformed file throws and leaves the table as it was.
    static bool LoadXCode(const LuaTableRef& table, const std::optional<std::string>& file);
};

}  // namespace GameMod
