#include "lua_core/binding/scope.h"

#include <fmt/format.h>

#include "lua_core/lua_rgs_helper.h"

namespace {

lua_State* State() {
    return LuaToAddonMgr::m_L;
}

// Calling a class table calls its member New.
int CallClassTable(lua_State* L) {
    if (lua_istable(L, 1)) lua_getfield(L, 1, "New");
    Lua::Require(lua_istable(L, 1) && lua_isfunction(L, -1), "the class has no constructor");
    lua_replace(L, 1);
    Lua::CallThrough(lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Gives the class table on top its metatable, and leaves that above it.
void CreateMetatable(const std::type_info& type, const std::type_info* base) {
    lua_State* L = State();
    LuaObjectStore::PushMetatable(type);
    if (base) {
        LuaObjectStore::PushMetatable(*base);
        lua_setmetatable(L, -2);
    }
    lua_pushliteral(L, "__call");
    LuaRaw::PushFunction(L, CallClassTable);
    lua_rawset(L, -3);
    lua_pushvalue(L, -1);
    lua_setmetatable(L, -3);
}

}  // namespace

LuaScope::LuaScope(std::string_view module) : mGuard(State()), mName(module) {
    Lua::PushModule(module);
    mTable = lua_gettop(State());
}

LuaScope::LuaScope(std::string_view name, const std::type_info& type, const std::type_info* base, bool (*isSelf)(int))
    : LuaScope(name) {
    if (!lua_getmetatable(State(), -1)) {
        CreateMetatable(type, base);
        LuaObjectStore::RefreshIndexes();
    }
    mTable = lua_gettop(State());
    mType = &type;
    mIsSelf = isSelf;
}

LuaScope& LuaScope::ReportAs(std::string name) {
    mName = std::move(name);
    return *this;
}

LuaScope& LuaScope::SetFromTop(std::string_view name) {
    Lua::Put(name);
    lua_insert(State(), -2);
    lua_rawset(State(), mTable);
    return *this;
}

LuaScope& LuaScope::ClassType() {
    if (!mType) throw std::logic_error(mName + " is no class");
    const LuaType* type = &LuaType::Of(*mType);
    LuaToAddonMgr::AddType(*type);
    return FunctionX("GetClassType", [type] { return type; });
}

LuaScope& LuaScope::SetPropertyFromTop(std::string_view name) {
    lua_State* L = State();
    lua_createtable(L, 2, 0);
    lua_insert(L, -3);
    lua_rawseti(L, -3, LuaRaw::SETTER);
    lua_rawseti(L, -2, LuaRaw::GETTER);
    SetFromTop(name);
    if (mType) LuaObjectStore::RefreshIndexes();
    return *this;
}

void LuaScope::PushChecked(LuaCSFunction function, LuaChecks checks) {
    if (!function) return lua_pushnil(State());
    if (checks.usage.empty() && checks.invalid.empty()) return LuaSafeCall::Push(std::move(function));
    if (!checks.invalid.empty() && !checks.accepts) throw std::logic_error("nothing to test for: " + checks.invalid);
    LuaSafeCall::Push([function = std::move(function), checks = std::move(checks)](lua_State* L) {
        if (!checks.usage.empty()) Lua::ArgCheck(checks.count, checks.usage);
        if (!checks.invalid.empty()) Lua::Require(checks.accepts(1), checks.invalid);
        return function(L);
    });
}

std::string LuaScope::InvalidText(char separator, std::string_view member) const {
    return fmt::format("invalid arguments to method: {}{}{}", mName, separator, member);
}
