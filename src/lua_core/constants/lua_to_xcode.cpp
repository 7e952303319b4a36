/*
 * Parses a text asset of constants into a script's table, each number under its name.
 */
#include "lua_core/constants/lua_to_xcode.h"

#include "assets/asset_bundle_manager.h"
#include "lua_core/constants/lua_rgs_xcode.h"
#include "lua_core/lua_rgs_helper.h"

bool GameMod::LuaToXCode::LoadXCode(const LuaTableRef& table, const std::optional<std::string>& file) {
    if (!table || !file) return false;
    const auto text = Ostrel::AssetBundleManager::ABLoadText(*file, ".txt");
    if (!text) return false;
    const auto constants = LuaRgsXCode::Parse(*text);
    const auto guard = table->MakeGuard();
    for (const auto& nameAndValue : constants) {
        // Put leaves the name and the number in two slots, so the table that the guard holds is at
        // -3.
        Lua::Put(nameAndValue);
        lua_rawset(LuaToAddonMgr::m_L, -3);
    }
    return true;
}
