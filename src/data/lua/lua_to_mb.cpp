/*
 * Registers the script functions that load and read tables, and the metatables through which
 * scripts index, measure, print and walk id columns and arrays. Index serves a line: the line's
 * metatable is the fields table, which gives the column, and PushCell reads the line's row from
 * it. The metamethods make a view on each call, which checks the object in slot 1 and reads it in
 * place, so nothing is kept between calls. Register has to run before a table is built, since the
 * builder attaches the metatables stored here.
 */
#include "data/lua/lua_to_mb.h"

#include <algorithm>
#include <memory>

#include "data/load_assistor.h"
#include "data/lua/column.h"
#include "data/lua/context.h"
#include "foundation/text/format.h"
#include "lua_core/lua_rgs_helper.h"

namespace LuaToMB {
namespace {

// A field whose value is such a number stands for the function that the fields hold under that number.
constexpr int FIRST_METHOD_FIELD = 10001;
// Numbers from 10001 to 11000 give the function itself, for the script to call; from 11001 on it
// is called with the line, and its result is the field's value.
constexpr int FIRST_COMPUTED_FIELD = 11001;

constexpr int MOST_ELEMENTS_SHOWN = 10;

// Anything that is no number counts as 0.
int IntArgument(lua_State* L, int index) {
    return ToInt(lua_tonumber(L, index));
}

bool IsBlock(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TUSERDATA;
}

MBLuaLine* ToLine(lua_State* L, int index) {
    // The size is checked before the header is read; the header then tells a line from an object
    // handle of the same size.
    if (!IsBlock(L, index) || lua_objlen(L, index) != sizeof(MBLuaLine)) return nullptr;
    auto* line = static_cast<MBLuaLine*>(lua_touserdata(L, index));
    return line->udata == NO_HANDLE ? line : nullptr;
}

// Gives the number of results. A number below the method range, such as the 0 of an ignored
// column, reads as nothing, and so does one without a function. Slot 1 must still hold the line,
// which a computed field gets as its argument.
int ResolveVirtualField(lua_State* L, int fields, int number) {
    if (number < FIRST_METHOD_FIELD) return 0;
    lua_rawgeti(L, fields, number);
    if (!lua_isfunction(L, -1)) return 0;
    if (number >= FIRST_COMPUTED_FIELD) {
        lua_pushvalue(L, 1);
        Lua::CallThrough(1, 1);
    }
    return 1;
}

int Index(lua_State* L) {
    constexpr int KEY = 2, FIELDS = 3, COLUMN = 4;
    // Cutting the stack to two slots makes the constants hold: the metatable lands in slot 3 and
    // the field's value in slot 4.
    lua_settop(L, KEY);
    Lua::Require(IsBlock(L, 1), "bad MBLuaLine self pointer");
    Lua::Require(lua_objlen(L, 1) == sizeof(MBLuaLine), "bad MBLuaLine size");
    const int row = static_cast<const MBLuaLine*>(lua_touserdata(L, 1))->index;
    if (row < 0) throw LuaError(Format("bad MBLuaLine index : {0}", row));
    Lua::Require(lua_getmetatable(L, 1) != 0, "bad MBLuaLine metatable");

    lua_pushvalue(L, KEY);
    lua_rawget(L, FIELDS);
    if (lua_type(L, COLUMN) == LUA_TNUMBER) return ResolveVirtualField(L, FIELDS, IntArgument(L, COLUMN));
    return PushCell(L, COLUMN, row) ? 1 : 0;
}

int GetCell(lua_State* L) {
    // The column is the last argument and the row, counted from 0, the first.
    const int column = lua_gettop(L);
    return column > 0 && PushCell(L, column, IntArgument(L, 1)) ? 1 : 0;
}

int CopyLine(lua_State* L) {
    MBLuaLine* target = ToLine(L, 1);
    const MBLuaLine* source = ToLine(L, 2);
    if (!target || !source) return 0;
    // No cell is copied: the target takes over the source's row number and fields table, and reads
    // as that row from then on. Arguments that are no lines change nothing.
    target->index = source->index;
    if (lua_getmetatable(L, 2)) lua_setmetatable(L, 1);
    return 0;
}

int ResultsOf(bool loaded) {
    return loaded ? Context::RESULT_COUNT : 0;
}

void RegisterModule() {
    // Load shares its arrays between tables until Clear.
    const auto kept = std::make_shared<std::shared_ptr<Context>>();
    // Load and Clear capture the same outer pointer, so after a Clear the next Load starts a new
    // Context. Tables built earlier keep their arrays, which their own columns still refer to.
    const auto load = [kept](lua_State*) {
        if (!*kept) *kept = std::make_shared<Context>();
        // A copy, since a script's finalizer may call Clear during the build.
        return ResultsOf(std::shared_ptr(*kept)->LoadConfig(Lua::Get<std::string>(1)));
    };
    const auto loadData = [](lua_State*) {
        const auto json = Lua::Get<std::string_view>(1);
        const auto data = Lua::Get<std::string_view>(2);
        // A context for this one table, so its arrays are shared only within it.
        return ResultsOf(Context().LoadData(json, data));
    };
    Lua::RgsM("Quorril.MB")
        .FunctionX("Load", load)
        .FunctionX("LoadData", loadData)
        .FunctionX("LoadCheck", Ostrel::MBLoadAssistor::LoadCheck)
        .FunctionX("Clear", [kept] { kept->reset(); })
        .FunctionX("Index", Index)
        .FunctionX("GetCell", GetCell)
        .FunctionX("CopyLine", CopyLine);
}

// Each of the three views below reads the object in slot 1, and raises when that is none of its kind.

// The column "id", indexed by id. Its environment is the table's lines.
class IdColumnView {
public:
    static constexpr Shared META = Shared::IdColumnMeta;
    static constexpr int BEFORE_FIRST = 0;

    explicit IdColumnView(lua_State* state) : L(state), mColumn(Read(state)) {}

    int Index() const {
        const int id = IntArgument(L, 2);
        // The search relies on ids that ascend from row to row. With ids 3, 5, 9, key 5 gives slot
        // 1 and so the second line; key 4 gives no result.
        const auto slot = id > 0 ? mColumn.SlotOfValue(id) : std::nullopt;
        if (!slot) return 0;
        PushFromEnvironment(L, 1, *slot);
        return 1;
    }

    int Length() const {
        lua_getfenv(L, 1);
        return static_cast<int>(lua_objlen(L, -1));
    }

    std::string ToString() const { return "IdColumn"; }

    // Only ever steps to a greater id, and never to the one that begins the walk, so every walk ends.
    int Next() const {
        const int previous = IntArgument(L, 2);
        const bool first = previous == BEFORE_FIRST;
        // A walk resumes at the slot of the previous id, and the loop passes over that id and its
        // repeats: with 3, 5, 5, 9 the step after 5 gives 9. A previous id that the column lacks
        // ends the walk.
        const std::optional<int> from = first ? 0 : mColumn.SlotOfValue(previous);
        if (!from) return 0;
        for (int slot = *from; slot < mColumn.integerCount(); ++slot) {
            const int id = mColumn.values().IntAt(slot);
            if (id == BEFORE_FIRST || (!first && id <= previous)) continue;
            lua_pushinteger(L, id);
            PushFromEnvironment(L, 1, slot);
            return 2;
        }
        return 0;
    }

private:
    static MBColumn Read(lua_State* L) {
        Lua::Require(IsBlock(L, 1), "bad MBColumn pointer");
        const MBColumn column(L, 1);
        // In a sparse column a slot is no row number, so finding lines by slot would give the
        // wrong ones.
        Lua::Require(!column.IsSparse(), "bad MBColumn format");
        return column;
    }

    lua_State* L;
    MBColumn mColumn;
};

// What the two kinds of array share. Their elements count from 0.
class ArrayView {
public:
    static constexpr int BEFORE_FIRST = -1;

    virtual ~ArrayView() = default;

    int Index() const {
        const int index = IntArgument(L, 2);
        if (index < 0 || index >= Length()) throw LuaError(Format("bad QuickArray index {0}", index));
        PushElement(index);
        return 1;
    }

    int Length() const { return mPacked.count; }

    int Next() const {
        const int previous = IntArgument(L, 2);
        // Comparing with Length() - 1 means that previous + 1 is computed only when it is a valid
        // index. Three elements give 0, 1, 2 and then nil; an empty array ends at once.
        if (previous < BEFORE_FIRST || previous >= Length() - 1) return Lua::PutNil();
        lua_pushinteger(L, previous + 1);
        PushElement(previous + 1);
        return 2;
    }

protected:
    explicit ArrayView(lua_State* state) : L(state) {}

    // Raises unless slot 1 holds a block with the very metatable registered for this kind, and
    // large enough for the cast. The reference points into that block, so it holds only while the
    // object is alive, which its place on the stack ensures.
    template <class Block>
    const Block& Self(std::string_view kind, Shared metatable) const {
        if (!IsBlock(L, 1)) throw LuaError(Format("bad {0} self pointer", kind));
        if (!lua_getmetatable(L, 1)) throw LuaError(Format("bad {0} metatable", kind));
        PushShared(L, metatable);
        const bool genuine = lua_rawequal(L, -1, -2) && lua_objlen(L, 1) >= sizeof(Block);
        lua_pop(L, 2);
        if (!genuine) throw LuaError(Format("bad {0} metatable pointer", kind));
        return *static_cast<const Block*>(lua_touserdata(L, 1));
    }

    std::string ListElements() const {
        std::string text;
        for (int index = 0; index < std::min(Length(), MOST_ELEMENTS_SHOWN); ++index)
            text += (index > 0 ? "," : "") + ElementText(index);
        return Length() > MOST_ELEMENTS_SHOWN ? text + ", ..." : text;
    }

    // Must leave exactly one more value on the stack. The callers keep the index in range.
    virtual void PushElement(int index) const = 0;
    virtual std::string ElementText(int index) const = 0;

    lua_State* L;
    // One number for each element.
    Packed mPacked;
};

class PackedArrayView final : public ArrayView {
public:
    static constexpr Shared META = Shared::MBArrayMeta;

    explicit PackedArrayView(lua_State* state) : ArrayView(state) {
        mPacked = Self<MBArray>("MBArray", META).elements();
    }

    std::string ToString() const { return Format("MBArray#{0}#{1}", Length(), ListElements()); }

private:
    void PushElement(int index) const override { mPacked.Push(L, index); }
    std::string ElementText(int index) const override {
        return IsInteger(mPacked.type) ? ToText(mPacked.IntAt(index)) : ToText(mPacked.FloatAt(index));
    }
};

// Its numbers are the positions of the member columns in the fields.
class MultiArrayView final : public ArrayView {
public:
    static constexpr Shared META = Shared::MBArrayMultiMeta;

    // The list of positions stays on the stack, so that it lives whatever a script does to the fields.
    explicit MultiArrayView(lua_State* state) : ArrayView(state) {
        // Fixes the height, so that the environment lands in slot FIELDS however many arguments
        // came.
        lua_settop(L, 2);
        const auto& self = Self<MBArrayMulti>("MBArrayMulti", META);
        mRow = self.index;
        lua_getfenv(L, 1);
        lua_rawgeti(L, FIELDS, self.column);
        Lua::Require(IsBlock(L, -1), "bad MBColumn pointer");
        const MBColumn positions(L, -1);
        mPacked = positions.values();
        // A list that holds no integers counts as empty, so no position is read from it.
        mPacked.count = positions.integerCount();
    }

    std::string ToString() const { return Format("MBArrayMulti:{0}:{1}", Length(), ListElements()); }

private:
    static constexpr int FIELDS = 3;

    void PushElement(int index) const override {
        // Fetches the member column, reads this row from it and then removes the column from
        // below, so that one value remains: nil if that position holds no column.
        lua_rawgeti(L, FIELDS, mPacked.IntAt(index));
        if (!PushCell(L, lua_gettop(L), mRow)) lua_pushnil(L);
        lua_remove(L, -2);
    }
    std::string ElementText(int index) const override {
        // Lua's tostring also covers members that are arrays, through their own metamethod. The
        // text is copied before the pop lets go of the Lua string.
        lua_getglobal(L, "tostring");
        PushElement(index);
        Lua::CallThrough(1, 1);
        std::string text = Lua::Get<std::string>(-1);
        lua_pop(L, 1);
        return text;
    }

    int mRow = 0;
};

template <class View>
void RegisterMetatable(std::string_view name) {
    lua_State* state = LuaToAddonMgr::m_L;
    auto scope = Lua::RgsM(name);
    lua_pushvalue(state, -1);
    SetShared(state, View::META);
    scope.FunctionX("__index", [](lua_State* L) { return View(L).Index(); })
        .FunctionX("__len", [](lua_State* L) { return Lua::Put(View(L).Length()); })
        .FunctionX("__tostring", [](lua_State* L) { return Lua::Put(View(L).ToString()); });

    const auto pairs = [](lua_State* L) {
        // Made only for its checks, so that a wrong object raises here and not at the first step.
        [[maybe_unused]] const View checked(L);
        // The step function pushed just before this closure, bound to it as upvalue 2. A for loop
        // receives the step, the object and the key that begins the walk.
        lua_pushvalue(L, lua_upvalueindex(2));
        lua_pushvalue(L, 1);
        lua_pushinteger(L, View::BEFORE_FIRST);
        return 3;
    };
    Lua::SafeCall::Push([](lua_State* L) { return View(L).Next(); });
    Lua::SafeCall::Push(pairs, 1);
    // Each SetFromTop takes one value, so the closure is doubled to serve both names.
    lua_pushvalue(state, -1);
    scope.SetFromTop("__pairs").SetFromTop("__ipairs");
}

void MakeEmptyArrays(lua_State* L) {
    // One empty array of each kind serves the whole Lua state, so an empty cell needs no object of
    // its own.
    MBArray::Push(L, DataType::Int1, {});
    SetShared(L, Shared::EmptyMBArrayInt);
    MBArray::Push(L, DataType::Single, {});
    SetShared(L, Shared::EmptyMBArrayFloat);
    lua_newtable(L);
    SetShared(L, Shared::EmptyMBArrayString);
}

}  // namespace

void Register() {
    RegisterModule();
    RegisterMetatable<IdColumnView>("Quorril.MB.IdColumn");
    RegisterMetatable<PackedArrayView>("Quorril.MB.Array");
    RegisterMetatable<MultiArrayView>("Quorril.MB.ArrayMulti");
    MakeEmptyArrays(LuaToAddonMgr::m_L);
}

}  // namespace LuaToMB
