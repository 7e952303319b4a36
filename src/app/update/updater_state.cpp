#include "app/update/updater_state.h"

#include <nlohmann/json.hpp>

#include "app/game_app_vers.h"
#include "app/update/game_updater.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "lua_core/state/script_mgr.h"
#include "platform/engine/system/application.h"

namespace {

using Ostrel::AssetBundleUri;

// The traceback lies at the bottom of the stack throughout an attempt, and the step that is due on top of it.
constexpr int TRACEBACK_SLOT = 1;
constexpr int START_GAME = 0;
constexpr int RETRY = 1;

std::string DbgStrFormat(lua_State* L) {
    std::string line;
    const int count = lua_gettop(L);
    for (int index = 1; index <= count; ++index) {
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        line += (index > 1 ? "\t" : "") + LuaRaw::ToText(L, -1).value_or("");
        lua_pop(L, 1);
    }
    return line;
}

int Print(lua_State* L) {
    FWDebugUtil::TryLog(LOG_TYPE::Note, "LUA: {0}", DbgStrFormat(L));
    return 0;
}

int PutText(lua_State* L, std::string_view text) {
    LuaRaw::PushBytes(L, text);
    return 1;
}

int SetVersion(lua_State* L) {
    const auto version = LuaRaw::ToText(L, 1);
    if (!version) {
        FWDebugUtil::LogError("setVersion parameters error.");
        return 0;
    }
    try {
        PlayerPrefs::SetString(GameAppVers::mPrefsClientVer, *version);
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("setVersion failed, {0}({1})", failure.what(), *version);
    }
    return 0;
}

int FireProgress(lua_State* L) {
    if (const auto text = LuaRaw::ToText(L, 1); text && lua_isnumber(L, 2))
        GameUpdater::instance()->SetProgress(static_cast<float>(lua_tonumber(L, 2)), *text);
    return 0;
}

int SetVerInfo(lua_State* L) {
    if (const auto text = LuaRaw::ToText(L, 1)) GameUpdater::instance()->SetVersionText(*text);
    return 0;
}

int GetLocaleText(lua_State* L) {
    const auto id = LuaRaw::ToText(L, 1);
    return id ? PutText(L, GameAppVers::getLocaleText(*id)) : 0;
}

// A missing key gives the empty text, and an empty entry gives nothing.
int GetConfig(lua_State* L) {
    const auto key = LuaRaw::ToText(L, 1);
    if (!key) {
        FWDebugUtil::LogError("getConfig parameters error");
        return 0;
    }
    const nlohmann::json* route = GameAppVers::mRouteCfg();
    if (!route) return 0;
    if (!route->contains(*key)) return PutText(L, "");
    const std::string value = GameAppVers::RouteText(*key).value_or("");
    return value.empty() ? 0 : PutText(L, value);
}

// Turns an exception into a Lua error, once every C++ scope has closed.
template <lua_CFunction BODY>
int Caught(lua_State* L) {
    try {
        return BODY(L);
    } catch (const std::exception& failure) {
        LuaRaw::PushError("r5aux", L, failure);
    }
    return lua_error(L);
}

void RegisterAux(lua_State* L) {
    static constexpr luaL_Reg FUNCTIONS[] = {
        {"SetVersion", Caught<SetVersion>}, {"FireProgress", Caught<FireProgress>},
        {"SetVerInfo", Caught<SetVerInfo>}, {"GetLocaleText", Caught<GetLocaleText>},
        {"GetConfig", Caught<GetConfig>},   {nullptr, nullptr},
    };
    luaL_register(L, "r5aux", FUNCTIONS);
    const auto setText = [L](const char* name, std::string_view text) {
        LuaRaw::PushBytes(L, text);
        lua_setfield(L, -2, name);
    };
    setText("appVer", AssetBundleUri::appVersion());
    setText("currentVer", AssetBundleUri::currentVersion());
    setText("platform", AssetBundleUri::m_app_platform);
    setText("appSign", AssetBundleUri::m_app_sign);
    lua_pop(L, 1);
}

// Raw, since nothing would catch the error of a metamethod here. True for a function.
bool PushGlobal(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_rawget(L, LUA_GLOBALSINDEX);
    return lua_isfunction(L, -1);
}

}  // namespace

UpdaterState::UpdaterState() : mState(luaL_newstate(), lua_close) {
    lua_State* L = mState.get();
    if (!L) throw std::bad_alloc();
    LuaScriptMgr::OpenLibraries(L);
    lua_register(L, "print", Caught<Print>);
    RegisterAux(L);
}

bool UpdaterState::Load(const std::optional<std::string>& extraScript, const std::string& updateScript) {
    lua_State* L = mState.get();
    lua_settop(L, 0);
    lua_pushcfunction(L, LuaRaw::Traceback);
    if (extraScript && !Compile(*extraScript, "updater_extra")) return false;
    if (extraScript && !RunStep()) return false;
    return Compile(updateScript, "updateScript");
}

bool UpdaterState::Compile(const std::string& script, const std::string& name) {
    if (LuaRaw::LoadBuffer(mState.get(), script, name) == 0) return true;
    FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] the update script {0} does not load: {1}", name,
                        LuaRaw::ErrorText(mState.get()));
    return false;
}

bool UpdaterState::RunStep() {
    if (lua_pcall(mState.get(), 0, 0, TRACEBACK_SLOT) == 0) return true;
    FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] the update script failed: {0}",
                        LuaRaw::ErrorText(mState.get()));
    return false;
}

// The function is its own message handler: when it fails it is called with the error, and that answer counts.
UpdaterState::Verdict UpdaterState::Ask() {
    lua_State* L = mState.get();
    if (PushGlobal(L, "onDownloadFinished")) {
        const int handler = lua_gettop(L);
        lua_pushvalue(L, handler);
        lua_pushnil(L);
        lua_pushnil(L);
        lua_pcall(L, 2, 1, handler);
        lua_remove(L, handler);
    }
    return ReadAnswer();
}

// A text is shown, since it is most often the error of a failed answer.
UpdaterState::Verdict UpdaterState::ReadAnswer() const {
    lua_State* L = mState.get();
    if (lua_isfunction(L, -1)) return Verdict::Run;
    if (lua_type(L, -1) != LUA_TNUMBER) {
        const std::string text = lua_type(L, -1) == LUA_TSTRING ? ": " + LuaRaw::ErrorText(L) : "";
        FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater]got wrong exit type, {0}{1}", luaL_typename(L, -1), text);
        return Verdict::Failed;
    }
    const int code = ToInt(lua_tonumber(L, -1));
    if (code == START_GAME) return Verdict::StartGame;
    if (code == RETRY) return Verdict::Retry;
    FWDebugUtil::LogError("[GameUpdater] got update error, {0}", code);
    return Verdict::Stop;
}

void UpdaterState::DialogButtonClick(const std::string& functionName) {
    lua_State* L = mState.get();
    const LuaStackGuard guard(L);
    if (!PushGlobal(L, "onDialogButtonClick")) return;
    LuaRaw::PushBytes(L, functionName);
    if (lua_pcall(L, 1, 0, 0) != 0) {
        FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] onDialogButtonClick({0}) failed: {1}", functionName,
                            LuaRaw::ErrorText(L));
    }
}
