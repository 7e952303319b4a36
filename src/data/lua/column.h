// The user data from which the scripts' tables are made: columns, packed arrays, lines, and the rows of
// multi-column arrays. They are written and read only here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct lua_State;

namespace LuaToMB {

// From String on, the values live in the environment table of the block.
enum class DataType : std::uint8_t {
    None = 0,
    Int1 = 1,
    Int2 = 2,
    Int4 = 3,
    Single = 4,
    String = 7,
    ArrayInt = 8,
    ArrayFloat = 9,
    ArrayString = 10,
};

constexpr bool IsInteger(DataType type) {
    return type >= DataType::Int1 && type <= DataType::Int4;
}

// What every table of a Lua state shares. It is kept in the state's registry.
enum class Shared {
    IdColumnMeta,
    MBArrayMeta,
    MBArrayMultiMeta,
    EmptyMBArrayInt,
    EmptyMBArrayFloat,
    EmptyMBArrayString,
    Count
};

// Pops the value.
void SetShared(lua_State* L, Shared which);
void PushShared(lua_State* L, Shared which);
// What a row without a value reads as: 0, the empty text or the shared empty array; nil for an unknown type.
void PushEmptyValue(lua_State* L, DataType type);

// The narrowest type that holds all of them.
DataType IntTypeFor(std::span<const std::int32_t> values);

// Numbers of one type, side by side in a block.
struct Packed {
    DataType type = DataType::None;
    const std::byte* data = nullptr;
    int count = 0;

    std::int32_t IntAt(int slot) const;
    float FloatAt(int slot) const;
    // Nil for a type that is no number.
    void Push(lua_State* L, int slot) const;
};

// A column that lists the rows it stores is sparse; one that stores every row is full.
class MBColumn {
public:
    // Floats come as their bits. The values of a text or array column are its caller's to attach.
    static void PushFull(lua_State* L, DataType type, std::span<const std::int32_t> values);
    static void PushSparse(lua_State* L, DataType type, std::span<const std::int32_t> rows,
                           std::span<const std::int32_t> values);

    // Reads the user datum at that stack index. Raises "bad MBColumn size" unless it holds all that its
    // header announces.
    MBColumn(lua_State* L, int index);

    bool IsSparse() const { return mRows.type != DataType::None; }
    const Packed& values() const { return mValues; }
    // The number of values, or 0 when they are no integers.
    int integerCount() const { return IsInteger(mValues.type) ? mValues.count : 0; }
    std::optional<int> SlotOfRow(int row) const;
    // Among integers in ascending order.
    std::optional<int> SlotOfValue(std::int32_t value) const;

private:
    Packed mRows;
    Packed mValues;
};

// Pushes what the environment table of a block holds for a slot, counted from 0.
void PushFromEnvironment(lua_State* L, int block, int slot);
// Pushes a row's value in the column at that stack index, which is a block or a Lua array. False, with
// nothing pushed, when it is neither.
bool PushCell(lua_State* L, int column, int row);

// Every block but a column begins with this, which no object handle does.
inline constexpr std::int32_t NO_HANDLE = -1;

// Its elements follow it.
struct MBArray {
    std::int32_t udata = NO_HANDLE;
    std::int32_t type = 0;
    std::int32_t count = 0;

    static void Push(lua_State* L, DataType type, std::span<const std::int32_t> values);
    Packed elements() const {
        return {static_cast<DataType>(type), reinterpret_cast<const std::byte*>(this + 1), count};
    }
};

// One row of a multi-column array. Its environment is the table's fields.
struct MBArrayMulti {
    std::int32_t udata = NO_HANDLE;
    std::int32_t index = 0;
    // Where the fields hold the list of the member columns' positions.
    std::int32_t column = 0;
};

// One row. Its metatable is the table's fields.
struct MBLuaLine {
    std::int32_t udata = NO_HANDLE;
    std::int32_t index = 0;
};

}  // namespace LuaToMB
