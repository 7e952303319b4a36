// A fixture with a Lua state that has Quorril.MB.
#pragma once

#include <gmock/gmock.h>

#include "data/load_assistor.h"
#include "data/lua/lua_to_mb.h"
#include "support/lua_test.h"

class DataTest : public LuaTest {
protected:
    explicit DataTest(const std::filesystem::path& package = "data.apk") : LuaTest(package) {
        StartLua({LuaToMB::Register});
    }

    // Starts the game anew with these files, named from the data folder.
    void RestartWith(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files) WriteData(name, bytes);
        // The files are written first, so that the restarted assets and the new Lua state find
        // them.
        RestartAssets();
        StartLua({LuaToMB::Register});
    }

    // Runs frames until the load reports its end. ASSERT_TRUE leaves only this function, so a
    // caller goes on even after a load that never ended.
    void LoadTables() {
        Ostrel::MBLoadAssistor::Init();
        ASSERT_TRUE(RunUntil(Ostrel::MBLoadAssistor::LoadCheck));
    }

    static void RunScript(std::string_view script) { EXPECT_EQ(Run(script), ""); }
    static std::string Eval(const std::string& expressions) { return Run("return " + expressions); }
    // Several expressions in one string come back joined by a comma and a blank.
    static void ExpectValues(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [expressions, expected] : cases) EXPECT_EQ(Eval(expressions), expected) << expressions;
    }
};
