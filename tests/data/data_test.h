// A fixture with the asset system and a Lua state that has Quorril.MB.
#pragma once

#include <gmock/gmock.h>

#include "data/load_assistor.h"
#include "data/lua/lua_to_mb.h"
#include "lua_core/lua_to_addon_mgr.h"
#include "platform/pack/files.h"
#include "support/asset_test.h"

class DataTest : public AssetTest {
protected:
    explicit DataTest(const std::filesystem::path& package = "data.apk") : AssetTest(package) { StartLua(); }

    // Starts the game anew with these files, named from the data folder.
    void RestartWith(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files) {
            std::filesystem::create_directories((mDataDir / name).parent_path());
            ReplaceFile(mDataDir / name, bytes);
        }
        RestartAssets();
        StartLua();
    }

    void LoadTables() {
        Ostrel::MBLoadAssistor::Init();
        ASSERT_TRUE(RunUntil(Ostrel::MBLoadAssistor::LoadCheck));
    }

    static void RunScript(const std::string& script) {
        lua_State* L = LuaToAddonMgr::m_L;
        const LuaStackGuard guard(L);
        if (luaL_dostring(L, script.c_str())) ADD_FAILURE() << LuaRaw::ErrorText(L);
    }

    // The values of an expression list joined by blanks, or "error: " and the message.
    static std::string Eval(const std::string& expressions) {
        lua_State* L = LuaToAddonMgr::m_L;
        const LuaStackGuard guard(L);
        const std::string script = R"(
            local function show(...)
                local texts = {}
                for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
                return table.concat(texts, " ")
            end
            return show()" + expressions +
                                   ")";
        const bool failed = luaL_dostring(L, script.c_str());
        return (failed ? "error: " : "") + LuaRaw::ErrorText(L);
    }

    static void ExpectValues(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [expressions, expected] : cases) EXPECT_EQ(Eval(expressions), expected) << expressions;
    }

private:
    static void StartLua() {
        LuaToAddonMgr::SetRegistrations({LuaToMB::Register});
        LuaToAddonMgr::Init(AppRoot::rootObject());
    }
};
