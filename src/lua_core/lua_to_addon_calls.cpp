// LuaToAddonMgr's calls into the scripts, and their error reports.
#include <fmt/format.h>

#include "foundation/log/debug_util.h"
#include "lua_core/lua_rgs_helper.h"

namespace {

// Counts the lines kept, not the stack levels walked, so skipped frames use up none of it.
constexpr int MOST_TRACEBACK_LINES = 9;

// Slot 1 is the array's handle and slot 2 the key. A key that is no number gives the length for
// "Length" and nil for anything else; a number counts from 0, so with a length of 3 the indexes 0
// to 2 are good and 3 throws.
int IndexArrayBody(lua_State* L) {
    const LuaShared* held = LuaObjectStore::GetShared(1);
    Lua::Require(held && held->array, "Trying to index an invalid Array reference");
    // A copy, since pushing an element may move the store's entries.
    const LuaShared array = *held;
    const std::size_t length = array.array->length(array.object.get());
    if (lua_type(L, 2) != LUA_TNUMBER) {
        return Lua::Get<std::string_view>(2) == "Length" ? Lua::Put(static_cast<double>(length)) : Lua::PutNil();
    }
    const int index = Lua::Get<int>(2);
    if (index < 0 || static_cast<std::size_t>(index) >= length) {
        throw LuaError(fmt::format("array index out of bounds: {} {}", index, length));
    }
    array.array->putElement(array.object.get(), static_cast<std::size_t>(index));
    return 1;
}

// `push` adds the last arguments and returns the number of all; `base` is the top from before the handler.
template <class Push>
bool CallAbove(int base, int resultCount, const Push& push) {
    lua_State* L = LuaToAddonMgr::m_L;
    try {
        // The handler sits at base + 1, the function above it and then the arguments: with two
        // arguments and a top of 5, base is 1 and the handler is at 2. `push` runs inside the try,
        // so an argument that fails to convert is logged like a failing call.
        const int status = lua_pcall(L, push(), resultCount, base + 1);
        if (status == 0) {
            lua_remove(L, base + 1);
            return true;
        }
        // Lua swallows the exception of a C function that does not catch its own, and leaves no message.
        if (status < 0) throw std::runtime_error("an exception left a C function");
        FWDebugUtil::TryLog(LOG_TYPE::Error, "failed call lua function : {0}", LuaRaw::ErrorText(L));
    } catch (const std::exception& failure) {
        // The failed call has already unwound, so this traceback shows the scripts still running
        // around it.
        FWDebugUtil::TryLog(LOG_TYPE::Error, "failed call lua function with exception : {0}\ntraceback :\n{1}", failure,
                            LuaToAddonMgr::GetTraceback());
    }
    // Drops whatever is left above base: the handler, an error message, or arguments pushed
    // halfway.
    lua_settop(L, base);
    return false;
}

}  // namespace

// Both ways out leave exactly one value, the handler, on the stack. The address of `key` serves as
// a registry key that no other entry can share.
void LuaToAddonMgr::PushTraceback() {
    // Kept in the registry, because each lua_pushcfunction makes a closure.
    static char key;
    lua_pushlightuserdata(m_L, &key);
    lua_rawget(m_L, LUA_REGISTRYINDEX);
    if (!lua_isnil(m_L, -1)) return;
    lua_pop(m_L, 1);
    lua_pushcfunction(m_L, OnScriptError);
    lua_pushlightuserdata(m_L, &key);
    lua_pushvalue(m_L, -2);
    lua_rawset(m_L, LUA_REGISTRYINDEX);
}

bool LuaToAddonMgr::CallCheck() {
    LuaRaw::Reserve(m_L, LUA_MINSTACK);
    // A raw read, because a module's metatable falls back to the globals: a global OnLoad must not
    // pass for the module's own.
    lua_rawget(m_L, -2);
    if (!lua_isfunction(m_L, -1)) {
        lua_pop(m_L, 2);
        return false;
    }
    PushTraceback();
    // Puts the handler in the table's slot, turning table, function, handler into handler,
    // function, the layout that CallFunction counts on.
    lua_replace(m_L, -3);
    return true;
}

// Does not load the module, unlike the form that takes names, and logs nothing when it returns
// false.
bool LuaToAddonMgr::CallCheck(const AddonStruct& module, int nameReference) {
    if (!m_L || module.m_Ref_Module < 0) return false;
    lua_rawgeti(m_L, LUA_REGISTRYINDEX, module.m_Ref_Module);
    lua_rawgeti(m_L, LUA_REGISTRYINDEX, nameReference);
    return CallCheck();
}

bool LuaToAddonMgr::CallCheck(std::string_view module, std::string_view function) {
    if (!m_L) return false;
    const auto record = GetModule(module);
    if (!record) {
        FWDebugUtil::LogError("Call check : failed get module {0}", module);
        return false;
    }
    lua_rawgeti(m_L, LUA_REGISTRYINDEX, record->m_Ref_Module);
    Lua::Put(function);
    if (CallCheck()) return true;
    FWDebugUtil::LogError("Call check : bad function {0} in module {1}", function, module);
    return false;
}

int LuaToAddonMgr::ReadyCall(std::span<const LuaValue> arguments) {
    const int count = static_cast<int>(arguments.size());
    LuaRaw::Reserve(m_L, count + LUA_MINSTACK);
    for (const LuaValue& argument : arguments) Lua::PutVarObject(argument);
    return count;
}

bool LuaToAddonMgr::CallFunction(int argumentCount, int resultCount) {
    return CallAbove(lua_gettop(m_L) - argumentCount - 2, resultCount, [&] { return argumentCount; });
}

bool LuaToAddonMgr::CallFunction(std::span<const LuaValue> arguments, int resultCount) {
    // Only the handler and the function are on the stack yet, hence 2; the arguments follow inside
    // CallAbove.
    return CallAbove(lua_gettop(m_L) - 2, resultCount, [&] { return ReadyCall(arguments); });
}

void LuaToAddonMgr::Call(std::string_view module, std::string_view function, const LuaArgs& arguments) {
    if (CallCheck(module, function)) CallFunction(arguments, 0);
}

bool LuaToAddonMgr::CallModuleFunction(const AddonStruct& module, int selfReference, int nameReference) {
    // A module without the function counts as success.
    if (!CallCheck(module, nameReference)) return true;
    lua_rawgeti(m_L, LUA_REGISTRYINDEX, selfReference);
    return CallFunction(1, 0);
}

std::string LuaToAddonMgr::GetTraceback() {
    std::vector<std::string> lines;
    lua_Debug frame{};
    for (int level = 0; lines.size() < MOST_TRACEBACK_LINES && lua_getstack(m_L, level, &frame); ++level) {
        lua_getinfo(m_L, "nSlu", &frame);
        // Frames without a current line, such as C functions, are passed over.
        if (frame.currentline <= 0) continue;
        lines.push_back(Format("    {0}({1}) : {2} {3} {4}", frame.source, frame.currentline, frame.name,
                               frame.namewhat, frame.what));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

int LuaToAddonMgr::IndexArray(lua_State* L) {
    return LuaRaw::Protect("IndexArray", L, IndexArrayBody);
}
