/*
 * Packs columns and arrays of table data into single Lua userdata blocks and reads cells back out
 * of them. A full column holds its values by row, while a sparse one also holds ascending row
 * numbers, which are searched to turn a row into a slot. PushCell is the way back: the MBColumn
 * constructor checks the block, SlotOfRow finds the slot, and the value comes from the block or
 * from its environment table. Empty arrays and the array metatable come from the registry, so
 * SetShared must have stored them before they are needed.
 */
#include "data/lua/column.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <lua.hpp>
#include <utility>

#include "lua_core/lua_error.h"

namespace LuaToMB {
namespace {

// A sparse column's row numbers follow it, padded to four bytes, and then come the values.
struct ColumnHeader {
    // The type of the row numbers, which are unsigned; None for a full column.
    DataType index = DataType::None;
    DataType value = DataType::None;
    std::uint16_t unused = 0;
    std::int32_t count = 0;
};

// Only their addresses matter.
char gRegistryKeys[static_cast<std::size_t>(Shared::Count)];

// The address of a static object serves as the key, so it cannot clash with string or number keys
// in the registry.
void PushKey(lua_State* L, Shared which) {
    lua_pushlightuserdata(L, &gRegistryKeys[static_cast<std::size_t>(which)]);
}

// 0 for the types whose values are not in the block.
std::size_t WidthOf(DataType type) {
    switch (type) {
        case DataType::Int1: return 1;
        case DataType::Int2: return 2;
        case DataType::Int4:
        case DataType::Single: return 4;
        default: return 0;
    }
}

std::size_t MBColumn_RoundSize(DataType type, std::size_t count) {
    // Rounds up to a multiple of four: five Int1 take 8 bytes, and so do three Int2.
    return (WidthOf(type) * count + 3) / 4 * 4;
}

template <class T>
T Load(const std::byte* data, int slot) {
    T value;
    // Copying the bytes works at any alignment, which a cast pointer would not.
    std::memcpy(&value, data + sizeof(T) * static_cast<std::size_t>(slot), sizeof(T));
    return value;
}

template <class T>
void StoreAs(std::byte* data, std::span<const std::int32_t> values) {
    for (const std::int32_t value : values) {
        // The cast drops the high bits, so the caller must have chosen a type that holds every
        // value. Row numbers rely on the bits alone: 200 is stored as the signed byte -56, and
        // RowAt reads it back unsigned as 200.
        const auto narrow = static_cast<T>(value);
        std::memcpy(data, &narrow, sizeof(T));
        data += sizeof(T);
    }
}

// Single goes through the four-byte branch, so its values must be the bit patterns of the floats.
// Types without a width store nothing.
void Store(std::byte* data, DataType type, std::span<const std::int32_t> values) {
    switch (WidthOf(type)) {
        case 1: return StoreAs<std::int8_t>(data, values);
        case 2: return StoreAs<std::int16_t>(data, values);
        case 4: return StoreAs<std::int32_t>(data, values);
        default: return;
    }
}

// Returns the zeroed room behind the header.
template <class Header>
std::byte* PushBlock(lua_State* L, const Header& header, std::size_t room) {
    // Adding 1 steps over one whole header, to the first byte behind it. The new userdata stays on
    // top of the stack.
    auto* body = reinterpret_cast<std::byte*>(new (lua_newuserdata(L, sizeof(Header) + room)) Header(header) + 1);
    std::memset(body, 0, room);
    return body;
}

// The last row is the largest, as rows ascend: 255 still fits Int1, 256 needs Int2 and 65536 needs
// Int4.
DataType RowTypeFor(std::int32_t lastRow) {
    if (std::in_range<std::uint8_t>(lastRow)) return DataType::Int1;
    return std::in_range<std::uint16_t>(lastRow) ? DataType::Int2 : DataType::Int4;
}

std::int32_t RowAt(const Packed& rows, int slot) {
    if (rows.type == DataType::Int1) return Load<std::uint8_t>(rows.data, slot);
    return rows.type == DataType::Int2 ? Load<std::uint16_t>(rows.data, slot) : rows.IntAt(slot);
}

// The values must ascend. The search keeps the range from `low` up to but not including `high`:
// for 9 in {2, 5, 9} it looks at slot 1, moves `low` to 2 and finds slot 2. A count of 0 finds
// nothing.
template <class ValueAt>
std::optional<int> BinaryFind(int count, std::int32_t wanted, ValueAt valueAt) {
    for (int low = 0, high = count; low < high;) {
        const int middle = low + (high - low) / 2;
        const std::int32_t value = valueAt(middle);
        if (value == wanted) return middle;
        if (value < wanted) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

[[noreturn]] void RaiseBadSize() {
    throw LuaError("bad MBColumn size");
}

}  // namespace

void SetShared(lua_State* L, Shared which) {
    PushKey(L, which);
    // The value is already on top, and lua_rawset wants the key below it. Both are popped.
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void PushShared(lua_State* L, Shared which) {
    PushKey(L, which);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void PushEmptyValue(lua_State* L, DataType type) {
    switch (type) {
        case DataType::String: return lua_pushliteral(L, "");
        case DataType::ArrayInt: return PushShared(L, Shared::EmptyMBArrayInt);
        case DataType::ArrayFloat: return PushShared(L, Shared::EmptyMBArrayFloat);
        case DataType::ArrayString: return PushShared(L, Shared::EmptyMBArrayString);
        default: return WidthOf(type) > 0 ? lua_pushnumber(L, 0) : lua_pushnil(L);
    }
}

// Picks the narrowest signed type for the whole list: {-128, 127} fits Int1, and a single 128
// makes it Int2. An empty list gives Int1.
DataType IntTypeFor(std::span<const std::int32_t> values) {
    if (std::ranges::all_of(values, std::in_range<std::int8_t, std::int32_t>)) return DataType::Int1;
    return std::ranges::all_of(values, std::in_range<std::int16_t, std::int32_t>) ? DataType::Int2 : DataType::Int4;
}

std::int32_t Packed::IntAt(int slot) const {
    if (type == DataType::Int1) return Load<std::int8_t>(data, slot);
    return type == DataType::Int2 ? Load<std::int16_t>(data, slot) : Load<std::int32_t>(data, slot);
}

float Packed::FloatAt(int slot) const {
    return Load<float>(data, slot);
}

void Packed::Push(lua_State* L, int slot) const {
    if (type == DataType::Single) return lua_pushnumber(L, FloatAt(slot));
    return IsInteger(type) ? lua_pushinteger(L, IntAt(slot)) : lua_pushnil(L);
}

// For types without a width the block is a header alone; PushCell takes strings and arrays from
// the block's environment table.
void MBColumn::PushFull(lua_State* L, DataType type, std::span<const std::int32_t> values) {
    const ColumnHeader header{.value = type, .count = static_cast<std::int32_t>(values.size())};
    Store(PushBlock(L, header, WidthOf(type) * values.size()), type, values);
}

void MBColumn::PushSparse(lua_State* L, DataType type, std::span<const std::int32_t> rows,
                          std::span<const std::int32_t> values) {
    // `rows` must ascend, both for the choice of type here and for the search later. Three Int1
    // values with a last row of 300 have Int2 row numbers, 6 bytes padded to 8, and the values
    // start behind those.
    const ColumnHeader header{.index = RowTypeFor(rows.empty() ? 0 : rows.back()),
                              .value = type,
                              .count = static_cast<std::int32_t>(rows.size())};
    const std::size_t rowsSize = MBColumn_RoundSize(header.index, rows.size());
    std::byte* body = PushBlock(L, header, rowsSize + MBColumn_RoundSize(type, values.size()));
    Store(body, header.index, rows);
    Store(body + rowsSize, type, values);
}

// The size is checked before the header is read, and again for everything the header announces, so
// a slot below the count lies within the block. The object keeps pointers into the userdata and is
// valid only while Lua keeps that alive.
MBColumn::MBColumn(lua_State* L, int index) {
    const std::size_t size = lua_objlen(L, index);
    if (size < sizeof(ColumnHeader)) RaiseBadSize();
    const auto* block = static_cast<const std::byte*>(lua_touserdata(L, index));
    const auto header = Load<ColumnHeader>(block, 0);
    if (header.count < 0 || (header.index != DataType::None && !IsInteger(header.index))) RaiseBadSize();

    const auto count = static_cast<std::size_t>(header.count);
    const std::size_t valuesStart = sizeof(ColumnHeader) + MBColumn_RoundSize(header.index, count);
    if (size < valuesStart + WidthOf(header.value) * count) RaiseBadSize();
    mRows = {header.index, block + sizeof(ColumnHeader), header.count};
    mValues = {header.value, block + valuesStart, header.count};
}

// A full column uses the row itself as the slot; a sparse one uses the position of the row among
// its row numbers.
std::optional<int> MBColumn::SlotOfRow(int row) const {
    if (IsSparse()) return BinaryFind(mRows.count, row, [this](int slot) { return RowAt(mRows, slot); });
    return row >= 0 && row < mValues.count ? std::optional(row) : std::nullopt;
}

std::optional<int> MBColumn::SlotOfValue(std::int32_t value) const {
    return BinaryFind(integerCount(), value, [this](int slot) { return mValues.IntAt(slot); });
}

void PushFromEnvironment(lua_State* L, int block, int slot) {
    lua_getfenv(L, block);
    // Lua arrays start at 1, so slot 0 is entry 1. Removing the table afterwards leaves just the
    // value on the stack.
    lua_rawgeti(L, -1, slot + 1);
    lua_remove(L, -2);
}

// Pushes exactly one value when it returns true, and nothing when the column is neither a table
// nor a full userdata.
bool PushCell(lua_State* L, int column, int row) {
    if (lua_istable(L, column)) {
        // Adding 1 to the largest int would overflow, so this row is answered without a lookup.
        if (row == std::numeric_limits<int>::max()) {
            lua_pushnil(L);
        } else {
            lua_rawgeti(L, column, row + 1);
        }
        return true;
    }
    if (lua_type(L, column) != LUA_TUSERDATA) return false;

    const MBColumn block(L, column);
    const DataType type = block.values().type;
    const auto slot = block.SlotOfRow(row);
    if (!slot) {
        // A row that is not stored reads as the empty value of the column's type, for example 0 in
        // a number column.
        PushEmptyValue(L, type);
    } else if (type >= DataType::String && type <= DataType::ArrayString) {
        PushFromEnvironment(L, column, *slot);
    } else {
        block.values().Push(L, *slot);
    }
    return true;
}

void MBArray::Push(lua_State* L, DataType type, std::span<const std::int32_t> values) {
    const MBArray header{.type = static_cast<std::int32_t>(type), .count = static_cast<std::int32_t>(values.size())};
    Store(PushBlock(L, header, WidthOf(type) * values.size()), type, values);
    // The metatable must have been stored with SetShared by now. lua_setmetatable pops it and
    // leaves the array on top.
    PushShared(L, Shared::MBArrayMeta);
    lua_setmetatable(L, -2);
}

}  // namespace LuaToMB
