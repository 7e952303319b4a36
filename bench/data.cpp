/*
 * Measures how fast a text table becomes a Lua table, and how much memory the result takes. Schema
 * and TableText make the input for LuaToMB, and PushPlainTables builds the same cells as ordinary
 * Lua tables for comparison. The timed loop comes first; the memory of both forms is taken after
 * it, outside the instruction count.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/lua/context.h"
#include "data/lua/lua_to_mb.h"
#include "instructions.h"
#include "lua_core/lua_to_addon_mgr.h"
#include "support/asset_test.h"

namespace {

constexpr int COLUMNS = 8;

std::string ColumnName(int column) {
    return column == 0 ? "id" : fmt::format("c{}", column);
}

// The columns need one, two and four bytes.
int CellValue(int row, int column) {
    constexpr int LIMITS[] = {100, 30'000, 1'000'000};
    return column == 0 ? row + 1 : (row * 7919 + column) % LIMITS[column % 3];
}

std::string Schema() {
    std::string fields;
    for (int column = 0; column < COLUMNS; ++column)
        fields += fmt::format(R"({}{{"name": "{}", "type": "int"}})", column > 0 ? "," : "", ColumnName(column));
    return R"({"fields": [)" + fields + "]}";
}

std::string TableText(int rows) {
    // One title line comes before the rows. Cells are parted by tabs, and the last cell of a row
    // is followed by a line break instead.
    std::string text = "title\n";
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < COLUMNS; ++column)
            text += fmt::format("{}{}", CellValue(row, column), column + 1 < COLUMNS ? '\t' : '\n');
    }
    return text;
}

void PushPlainTables(lua_State* L, int rows) {
    // Both kinds of table get their final size up front. Growing them step by step could leave
    // spare slots, which would make the plain form look larger and the share too good.
    lua_createtable(L, rows, 0);
    for (int row = 0; row < rows; ++row) {
        lua_createtable(L, 0, COLUMNS);
        for (int column = 0; column < COLUMNS; ++column) {
            lua_pushinteger(L, CellValue(row, column));
            lua_setfield(L, -2, ColumnName(column).c_str());
        }
        // The finished row is on top with the outer table beneath it, hence -2. The call pops the
        // row, so the stack is level for the next one. Lua's arrays start at 1.
        lua_rawseti(L, -2, row + 1);
    }
}

// Of what `push` leaves on the stack.
template <class Push>
double KilobytesOf(lua_State* L, Push push) {
    const auto collected = [L] {
        // A full collection goes before each reading, so that garbage from the build is not
        // counted as part of the result.
        lua_gc(L, LUA_GCCOLLECT, 0);
        return lua_gc(L, LUA_GCCOUNT, 0);
    };
    const LuaStackGuard guard(L);
    const int before = collected();
    push();
    // The difference is worked out before the guard goes, so what `push` left is still on the
    // stack, and thus reachable, during the second collection.
    return collected() - before;
}

// Goals: 50 MB/s or more, linear in the rows (in instructions), and "memory_share" at most a third of plain Lua tables.
void TableToLuaColumns(benchmark::State& state) {
    const TempDir dataDir;
    EngineOptions options;
    options.dataDir = dataDir.path();
    options.package = BuildDir() / "base.apk";
    const Engine engine(options);
    StartAssetSystem();
    LuaToAddonMgr::SetRegistrations({LuaToMB::Register});
    LuaToAddonMgr::Init();
    lua_State* L = LuaToAddonMgr::m_L;

    const int rows = static_cast<int>(state.range(0));
    const std::string schema = Schema();
    const std::string text = TableText(rows);
    const auto build = [&] { LuaToMB::Context().LoadData(schema, text); };
    {
        // The inner block ends the instruction count before the memory comparison below, which
        // builds both forms once more.
        const InstructionCounter instructions(state);
        for (auto _ : state) {
            // Takes each turn's table off the stack again; without it the stack would grow with
            // every iteration.
            const LuaStackGuard guard(L);
            build();
        }
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.SetComplexityN(rows);
    state.counters["memory_share"] = KilobytesOf(L, build) / KilobytesOf(L, [&] { PushPlainTables(L, rows); });
}
BENCHMARK(TableToLuaColumns)->Arg(25'000)->Arg(100'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
