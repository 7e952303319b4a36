// A fixture with a running Lua state on top of the asset system. It is all in this header, so that only the
// tests that include it need the library.
//
//     StartLua({LuaToLamp::Register});
//     SetGlobal("lamp", lamp);
//     EXPECT_EQ(Run("return lamp:IsLit(), 1 + 1"), "true, 2");
//     EXPECT_EQ(ErrorOf("lamp:Toggle(1)"), "Usage: Toggle()");
#pragma once

#include "lua_core/lua_rgs_helper.h"
#include "lua_core/strings/lua_to_cstring.h"
#include "platform/pack/files.h"
#include "support/asset_test.h"

// The chunk's results as `tostring` shows them, joined by ", "; or "error: " and the message.
inline std::string RunLua(std::string_view chunk, bool inCoroutine = false) {
    constexpr std::string_view RUNNER = R"(
        local source, inCoroutine = ...
        local function Show(succeeded, ...)
            local texts = {...}
            for i = 1, select('#', ...) do texts[i] = tostring(texts[i]) end
            return (succeeded and '' or 'error: ') .. table.concat(texts, ', ')
        end
        local chunk = assert(loadstring(source, '=chunk'))
        if inCoroutine then return Show(coroutine.resume(coroutine.create(chunk))) end
        return Show(pcall(chunk)))";
    lua_State* L = LuaToAddonMgr::m_L;
    const LuaStackGuard guard(L);
    LuaRaw::LoadBuffer(L, RUNNER, "=runner");
    const bool ran = lua_pcall(L, Lua::Put(std::tuple(chunk, inCoroutine)), 1, 0) == 0;
    return (ran ? "" : "error: ") + Lua::Get<std::string>(-1);
}

class LuaTest : public AssetTest {
protected:
    static constexpr std::string_view SAFE_CALL_ERROR = "[SafeCall] : exception \n";

    explicit LuaTest(const std::filesystem::path& package = "base.apk", EngineOptions options = {})
        : AssetTest(package, std::move(options)) {
        std::filesystem::create_directory(mDataDir / "res");
        RestartAssets();
    }
    ~LuaTest() override {
        if (LuaToAddonMgr::m_L) EXPECT_EQ(lua_gettop(LuaToAddonMgr::m_L), 0) << "values were left on the Lua stack";
        LuaToAddonMgr::SetRegistrations({});
    }

    // With the string extensions, these registrations and the package's modules.
    static void StartLua(std::vector<LuaToAddonMgr::Registration> registrations = {}) {
        registrations.emplace_back(LuaToCString::Register);
        LuaToAddonMgr::SetRegistrations(std::move(registrations));
        LuaToAddonMgr::Init();
    }

    // Adds or replaces a text asset, such as "lua/src/shop.bytes", as a developer's override does.
    void WriteAsset(const std::string& file, std::string_view text) const { WriteData("res/" + file, text); }
    // Before StartLua: lists a module of one file. The game's own modules, but for "lua_core", are then unlisted.
    void AddModule(const std::string& name, std::string_view source) {
        WriteAsset("lua/src/test/" + name + ".bytes", source);
        mModules += (mModules.empty() ? "\"" : ", \"") + name + R"(": {"files": ["lua/src/test/)" + name + "\"]}";
        WriteAsset("lua/src/lists/test.json", "{" + mModules + "}");
        WriteAsset("lua/src/module.json", R"(["lua/src/lists/core", "lua/src/lists/test"])");
    }

    static std::string Run(std::string_view chunk) { return RunLua(chunk); }
    static std::string RunInCoroutine(std::string_view chunk) { return RunLua(chunk, true); }
    // The message of the error that the chunk raises.
    static std::string ErrorOf(std::string_view chunk) {
        const std::string outcome = Run(chunk);
        return outcome.starts_with("error: ") ? outcome.substr(outcome.find(' ') + 1) : "no error, but: " + outcome;
    }

    template <class T>
    static void SetGlobal(const char* name, const T& value) {
        Lua::Put(value);
        lua_setglobal(LuaToAddonMgr::m_L, name);
    }
    // The value of a Lua expression; one that fails is logged and reads as nil.
    template <class T>
    static T Evaluate(const std::string& expression) {
        const auto guard = LuaToAddonMgr::MakeGuard();
        LuaToAddonMgr::PushTraceback();
        if (!LuaToAddonMgr::LoadBuffer("return " + expression, "=expression") || !LuaToAddonMgr::CallFunction(0, 1)) {
            Lua::PutNil();
        }
        return Lua::Get<T>(-1);
    }

private:
    std::string mModules;
};
