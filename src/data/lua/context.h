// Builds the scripts' form of a table: a few compact columns, and a line of eight bytes for each row.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/text/raw_table.h"
#include "lua_core/lua_reference.h"

namespace LuaToMB {

// Works on the current Lua state. A load that succeeds pushes three values: the fields, the lines and the row
// count. One that fails logs why and pushes nothing. Equal array cells become one object, across all the tables
// that a context builds.
class Context {
public:
    static constexpr int RESULT_COUNT = 3;

    Context();

    // From files that have already arrived; `uri` names the table in messages.
    bool LoadConfig(std::string_view uri, const Ostrel::RawConfig& config,
                    std::span<const Hold<Ostrel::RawAsset>> files);
    // Reads the schema of that name, and its files.
    bool LoadConfig(const std::string& uri);
    bool LoadData(std::string_view json, std::string_view data);

private:
    template <class Read>
    bool Load(std::string_view name, std::string_view readFailed, std::string_view buildFailed, Read read);

    // By array type, a table from the text of a cell to the array made of it.
    LuaTableRef mArrays;
};

}  // namespace LuaToMB
