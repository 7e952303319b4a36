/*
 * Turns table text into Lua objects in two stages. Context::Load first has a reader fill a
 * TableSource, then lets a Builder turn its rows into packed columns, shared arrays and one small
 * line object for each row. A line stores only its row number and has the fields table as its
 * metatable, so its cells are found through the columns. Array cells go through a cache that
 * belongs to the Context and so outlives a single build.
 */
#include "data/lua/context.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "assets/asset_bundle_manager.h"
#include "data/lua/column.h"
#include "foundation/log/debug_util.h"
#include "lua_core/lua_to_addon_mgr.h"

namespace LuaToMB {
namespace {

using Ostrel::RawConfig;
using Ostrel::RawField;
using Ostrel::Excel::RawLine;

struct ColumnType {
    std::string_view name;
    DataType type;
};

// Integers are narrowed once their range is known.
constexpr ColumnType COLUMN_TYPES[] = {
    {"int", DataType::Int4},       {"float", DataType::Single},       {"string", DataType::String},
    {"int[]", DataType::ArrayInt}, {"float[]", DataType::ArrayFloat}, {"string[]", DataType::ArrayString},
};

constexpr std::string_view BUILD_FAILED = "failed build table : config={0}";

// A schema and the rows read for it.
struct TableSource {
    // The source keeps its own fields, so the config may go before the build, as it does in
    // LoadData. `fields` is declared before `table` because the table is constructed from that
    // member.
    explicit TableSource(const RawConfig& config)
        : fields(config.fields()), titleLines(config.ignoreTitle), table(fields) {}

    void Append(std::string_view bytes) { table.LoadBytes(bytes, titleLines); }

    std::vector<RawField> fields;
    int titleLines;
    Ostrel::Excel::RawTable table;
};

// One table's build. The fields and the lines lie on the stack throughout.
class Builder {
public:
    // Holds views into `source`, which must outlive the builder and take no further Append
    // meanwhile.
    Builder(lua_State* state, const TableSource& source, const LuaRgsTableX& arrays)
        : L(state), mSchema(source.fields), mRows(source.table.lines()), mArrays(arrays) {}

    bool Build() {
        LuaRaw::Reserve(L, LUA_MINSTACK);
        lua_createtable(L, static_cast<int>(mSchema.size()), 0);
        mFields = lua_gettop(L);
        // Made before the first column, because an id column takes this table as its environment;
        // the lines themselves are filled in last.
        lua_createtable(L, rowCount(), 0);
        mLines = lua_gettop(L);

        for (std::size_t column = 0; column < mSchema.size(); ++column) {
            if (!AddColumn(column)) return false;
        }
        // Joined columns take the positions after the schema's own: with 5 schema fields, the
        // first list of member positions goes to fields[6].
        int position = static_cast<int>(mSchema.size());
        for (const MultiColumn& multi : fieldMulti) AddMultiColumn(multi, ++position);
        AddLines();
        lua_pushinteger(L, rowCount());
        return true;
    }

private:
    struct MultiColumn {
        std::string_view name;
        // Of its members in the fields, from 1.
        std::vector<std::int32_t> positions;
    };

    int rowCount() const { return static_cast<int>(mRows.size()); }
    // Sparse when fewer than a quarter of the rows hold a value: of 100 rows, 24 stored ones give
    // a sparse column, 25 a full one.
    bool IsSparse(std::size_t storedRows) const { return storedRows * 4 < mRows.size(); }

    bool AddColumn(std::size_t column) {
        const RawField& field = mSchema[column];
        const int position = static_cast<int>(column) + 1;
        if (field.ignore) {
            // An ignored column keeps its position, so that later ones keep theirs, but gets no
            // name. Its 0 lies below the numbers that stand for functions, so a line reads it as
            // nothing.
            lua_pushinteger(L, 0);
        } else if (!PushColumn(field, column)) {
            return false;
        } else if (field.index <= 0) {
            lua_pushvalue(L, -1);
            SetField(field.name);
        } else if (!JoinMultiColumn(field, position)) {
            return false;
        }
        lua_rawseti(L, mFields, position);
        return true;
    }

    // Pops the value.
    void SetField(std::string_view name) {
        LuaRaw::PushBytes(L, name);
        lua_insert(L, -2);
        lua_rawset(L, mFields);
    }

    bool PushColumn(const RawField& field, std::size_t column) {
        const auto* known = std::ranges::find(COLUMN_TYPES, field.type, &ColumnType::name);
        if (known == std::end(COLUMN_TYPES)) {
            FWDebugUtil::LogError("bad field type : {0}.type={1}", field.name, field.type);
            return false;
        }
        if (known->type >= DataType::String) {
            PushObjectColumn(known->type, column);
            return true;
        }
        PushNumberColumn(known->type, column);
        // In a full column a slot is also a row number, so with the lines as environment the slot
        // of an id leads straight to its line.
        if (IsInteger(known->type) && field.name == "id") Attach(mLines, Shared::IdColumnMeta);
        return true;
    }

    // Gives the block on top its environment and its metatable.
    void Attach(int environment, Shared metatable) {
        lua_pushvalue(L, environment);
        lua_setfenv(L, -2);
        PushShared(L, metatable);
        lua_setmetatable(L, -2);
    }

    // A float comes as its bits, and is whatever Lua itself takes for a number.
    std::int32_t ParseNumber(DataType type, std::string_view text) {
        if (IsInteger(type)) return Ostrel::Excel::ParseLeadingInt(text);
        LuaRaw::PushBytes(L, text);
        // Text that is no number gives 0, and so counts as a row without a value. "1.5" becomes
        // 1.5f, whose bits read as the integer 1069547520.
        const auto value = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        return std::bit_cast<std::int32_t>(value);
    }

    // Looks at mNumbers, so call it only once they are collected.
    DataType NarrowedType(DataType type) const { return IsInteger(type) ? IntTypeFor(mNumbers) : type; }

    void PushNumberColumn(DataType type, std::size_t column) {
        mNumbers.clear();
        std::vector<std::int32_t> storedRows;
        for (const RawLine& row : mRows) {
            const std::int32_t value = ParseNumber(type, row.GetText(column));
            // The size before the push is the row's number. Cells 0, 0, 0, 0, 7 store row 4 alone;
            // as 1 * 4 < 5 the column is sparse, the zeros are erased and 7 remains as the value
            // of slot 0. A float of -0.0 has bits other than 0 and is stored.
            if (value != 0) storedRows.push_back(static_cast<std::int32_t>(mNumbers.size()));
            mNumbers.push_back(value);
        }
        if (!IsSparse(storedRows.size())) return MBColumn::PushFull(L, NarrowedType(type), mNumbers);
        std::erase(mNumbers, 0);
        MBColumn::PushSparse(L, NarrowedType(type), storedRows, mNumbers);
    }

    // A full column of texts or arrays is a plain Lua array; a sparse one keeps that array as its environment.
    void PushObjectColumn(DataType type, std::size_t column) {
        std::vector<std::int32_t> storedRows;
        for (std::size_t row = 0; row < mRows.size(); ++row) {
            if (!mRows[row].GetText(column).empty()) storedRows.push_back(static_cast<std::int32_t>(row));
        }
        const bool sparse = IsSparse(storedRows.size());
        if (sparse) MBColumn::PushSparse(L, type, storedRows, {});

        lua_createtable(L, sparse ? static_cast<int>(storedRows.size()) : rowCount(), 0);
        int count = 0;
        for (const RawLine& row : mRows) {
            const std::string_view cell = row.GetText(column);
            // Skipping the empty cells keeps this array in step with storedRows: slot n, counted
            // from 0, lies at n + 1. A full array has to put something in for an empty cell, or
            // the later rows would shift.
            if (sparse && cell.empty()) continue;
            PushObject(type, cell);
            lua_rawseti(L, -2, ++count);
        }
        if (sparse) lua_setfenv(L, -2);
    }

    void PushObject(DataType type, std::string_view cell) {
        if (cell.empty()) return PushEmptyValue(L, type);
        if (type == DataType::String) return PushString(cell);
        PushSharedArray(type, cell);
    }

    void PushString(std::string_view text) { LuaRaw::PushBytes(L, Ostrel::Excel::MakeNewline(text)); }

    void PushSharedArray(DataType type, std::string_view cell) {
        // The context's table lies at cache - 1, the cache of this type at cache, and the lookup's
        // result above. The key is the raw text, so the same numbers with and without a closing
        // separator make two objects. A cache for each type keeps "1" as int[] apart from "1" as
        // float[].
        mArrays.Push();
        lua_rawgeti(L, -1, static_cast<int>(type));
        const int cache = lua_gettop(L);
        LuaRaw::PushBytes(L, cell);
        lua_rawget(L, cache);
        if (lua_isnil(L, -1)) {
            PushArray(type, cell);
            LuaRaw::PushBytes(L, cell);
            lua_pushvalue(L, -2);
            lua_rawset(L, cache);
        }
        // The array, found or new, is on top. It moves to the lowest slot used here and the rest
        // is dropped, so exactly one value is left.
        lua_replace(L, cache - 1);
        lua_settop(L, cache - 1);
    }

    void PushArray(DataType type, std::string_view cell) {
        using Ostrel::Excel::ARRAY_SEPARATOR, Ostrel::Excel::ForEachPiece;
        if (cell.ends_with(ARRAY_SEPARATOR)) cell.remove_suffix(1);
        if (type == DataType::ArrayString) {
            lua_newtable(L);
            int count = 0;
            return ForEachPiece(cell, ARRAY_SEPARATOR, [&](std::string_view piece) {
                PushString(piece);
                lua_rawseti(L, -2, ++count);
            });
        }
        const DataType element = type == DataType::ArrayInt ? DataType::Int4 : DataType::Single;
        // Object columns keep nothing in mNumbers, so it is free for use here.
        mNumbers.clear();
        ForEachPiece(cell, ARRAY_SEPARATOR,
                     [&](std::string_view piece) { mNumbers.push_back(ParseNumber(element, piece)); });
        MBArray::Push(L, NarrowedType(element), mNumbers);
    }

    // Members must come in order, since the index of each has to equal the count it brings the
    // list to. Indexes 1, 2, 3 pass; 1, 3 fails at the second, where the count is 2. An ignored
    // member does not get here, so a later member of the same name fails the table.
    bool JoinMultiColumn(const RawField& field, int position) {
        auto multi = std::ranges::find(fieldMulti, field.name, &MultiColumn::name);
        if (multi == fieldMulti.end()) multi = fieldMulti.insert(multi, {field.name, {}});
        multi->positions.push_back(position);
        if (std::ssize(multi->positions) == field.index) return true;
        FWDebugUtil::LogError("bad field index : {0}.index={1}", field.name, field.index);
        return false;
    }

    void AddMultiColumn(const MultiColumn& multi, int position) {
        MBColumn::PushFull(L, DataType::Int4, multi.positions);
        lua_rawseti(L, mFields, position);
        lua_createtable(L, rowCount(), 0);
        for (int row = 0; row < rowCount(); ++row) {
            // Holds only the row and where the list of positions lies. The member columns are
            // looked up in the environment when an element is read.
            new (lua_newuserdata(L, sizeof(MBArrayMulti))) MBArrayMulti{.index = row, .column = position};
            Attach(mFields, Shared::MBArrayMultiMeta);
            lua_rawseti(L, -2, row + 1);
        }
        SetField(multi.name);
    }

    void AddLines() {
        for (int row = 0; row < rowCount(); ++row) {
            new (lua_newuserdata(L, sizeof(MBLuaLine))) MBLuaLine{.index = row};
            lua_pushvalue(L, mFields);
            lua_setmetatable(L, -2);
            // Rows count from 0 but Lua arrays from 1, so row 0 is lines[1].
            lua_rawseti(L, mLines, row + 1);
        }
    }

    lua_State* L;
    std::span<const RawField> mSchema;
    std::span<const RawLine> mRows;
    const LuaRgsTableX& mArrays;
    // Stack indexes.
    int mFields = 0;
    int mLines = 0;
    std::vector<MultiColumn> fieldMulti;
    // The column or array being packed.
    std::vector<std::int32_t> mNumbers;
};

}  // namespace

Context::Context() : mArrays(LuaRgsTableX::Create()) {
    // PushSharedArray indexes these three tables without a check, so they must exist before the
    // first build. The guard keeps the arrays table on top of the stack while they are stored.
    const auto guard = mArrays->MakeGuard();
    for (const DataType type : {DataType::ArrayInt, DataType::ArrayFloat, DataType::ArrayString}) {
        lua_newtable(LuaToAddonMgr::m_L);
        lua_rawseti(LuaToAddonMgr::m_L, -2, static_cast<int>(type));
    }
}

// `read` makes the source and fills it. It throws, or logs for itself and gives false.
template <class Read>
bool Context::Load(std::string_view name, std::string_view readFailed, std::string_view buildFailed, Read read) {
    // Empty until `read` makes it, so that a config that throws while being parsed does so inside
    // the try.
    std::optional<TableSource> source;
    try {
        if (!read(source)) return false;
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError(readFailed, name, failure);
        return false;
    }
    lua_State* L = LuaToAddonMgr::m_L;
    const int top = lua_gettop(L);
    if (Builder(L, *source, *mArrays).Build()) return true;
    // A failed build leaves the fields, the lines and perhaps a column behind; this restores the
    // height found on entry.
    lua_settop(L, top);
    FWDebugUtil::LogError(buildFailed, name);
    return false;
}

bool Context::LoadConfig(std::string_view uri, const RawConfig& config, std::span<const Hold<Ostrel::RawAsset>> files) {
    return Load(uri, "LuaToMB.RawTable failed load table : {0}\n{1}", BUILD_FAILED, [&](auto& source) {
        source.emplace(config);
        for (const auto& file : files) {
            // One disposed file fails the whole table, even when earlier files were already
            // appended.
            if (file->isDisposed()) {
                FWDebugUtil::LogError("LuaToMB file data is null, may be multiple used : {0}", file->name());
                return false;
            }
            source->Append(file->bytes());
        }
        return true;
    });
}

bool Context::LoadConfig(const std::string& uri) {
    return Load(uri, "LuaToMB.RawTable failed LoadJson : {0}\n{1}", BUILD_FAILED, [&](auto& source) {
        const RawConfig config = RawConfig::Load(uri);
        source.emplace(config);
        for (const std::string& file : config.files()) {
            const Ostrel::RawData data = Ostrel::AssetBundleManager::ABLoadRaw(Ostrel::TABLE_DIR + file, ".txt");
            if (!data.valid()) {
                FWDebugUtil::LogError("LuaToMB failed load table text : {0}", Ostrel::TABLE_DIR + file);
                return false;
            }
            source->Append(data.bytes());
        }
        return true;
    });
}

bool Context::LoadData(std::string_view json, std::string_view data) {
    return Load(json, "LuaToMB.RawTable failed LoadConfig : {0}\n{1}", "failed build table : json={0}",
                [&](auto& source) {
                    source.emplace(RawConfig::Require(json)).Append(data);
                    return true;
                });
}

}  // namespace LuaToMB
