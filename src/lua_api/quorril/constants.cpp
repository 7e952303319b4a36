// Quorril.CONST: the settings' accessors, the dispatcher of property objects, and facts about the device.
#include "app/game_app_vers.h"
#include "data/game_define.h"
#include "data/localization.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/system/application.h"

namespace {

// The elements of a property record.
constexpr int GETTER = 1;
// A record is a Lua table of the form {getter, setter}, counted from 1 as Lua does.
constexpr int SETTER = 2;

constexpr int DESKTOP_DEVICE_TYPE = 3;

// One row yields up to two script functions that work on the same variable.
struct Setting {
    // Null when scripts only write it, or only read it.
    const char* getter;
    const char* setter;
    int* value;
};

constexpr std::array SETTINGS{
    Setting{"GetNoADS", "SetNoADS", &GameGlobal::NoADS},
    Setting{"GetIsEEA", nullptr, &GameGlobal::IsEEA},
    Setting{"GetTestADS", "SetTestADS", &GameGlobal::TestADS},
    Setting{"GetFPS", "SetFPS", &GameGlobal::FPS},
    Setting{"GetSwitchMusic", "SetSwitchMusic", &GameGlobal::SwitchMusic},
    Setting{nullptr, "SetGoldInit", &GameDefine::goldinit},
    Setting{nullptr, "SetGoldDaily", &GameDefine::golddaily},
    Setting{nullptr, "SetGoldAds", &GameDefine::goldads},
    Setting{nullptr, "SetTapOffset", &GameDefine::tapOffset},
    Setting{"GetDragForce", "SetDragForce", &GameDefine::dragforce},
};

// Pushes what the metatable of argument 1 holds under argument 2.
bool PushPropertyEntry(lua_State* L) {
    // Without a metatable Lua pushes nothing, so the callers must not look at the stack after a
    // false result.
    if (!lua_getmetatable(L, 1)) {
        FWDebugUtil::LogError("failed get Quorril metatable");
        return false;
    }
    lua_pushvalue(L, 2);
    // The raw lookup replaces the key with its value and cannot set off __index again. The
    // metatable stays below the entry.
    lua_rawget(L, -2);
    return true;
}

int ReadProperty(lua_State* L) {
    // Fixes the stack at the object and the name. The metatable then lies at 3 and the entry at 4.
    lua_settop(L, 2);
    // An entry that is no table, such as a plain function or a missing name, reads as nil.
    if (!PushPropertyEntry(L) || !lua_istable(L, -1)) return Lua::PutNil();
    const int record = lua_gettop(L);
    lua_rawgeti(L, record, GETTER);
    lua_pushvalue(L, 1);
    Lua::CallThrough(1, LUA_MULTRET);
    // The getter's results lie above the record. If there are none the script gets nil, and if
    // there are several it gets the last, which is on top.
    return lua_gettop(L) > record ? 1 : Lua::PutNil();
}

int WriteProperty(lua_State* L) {
    // A missing value becomes nil, so the three pushes below always find their arguments.
    lua_settop(L, 3);
    if (!PushPropertyEntry(L)) return 0;
    if (!lua_istable(L, -1)) {
        // No entry at all means an unknown name, and an entry that is not a record means a
        // constant. Both are only logged, and the script runs on.
        FWDebugUtil::LogError(lua_isnil(L, -1) ? "bad Quorril property name : {0}" : "write to Quorril constant : {0}",
                              Lua::Get<std::string>(2));
        return 0;
    }
    lua_rawgeti(L, -1, SETTER);
    // The setter receives the object, the name and the value, while a getter receives the object
    // alone.
    for (const int argument : {1, 2, 3}) lua_pushvalue(L, argument);
    Lua::CallThrough(3, 0);
    return 0;
}

void SetL10nName(std::string zone) {
    // Before the localization exists the zone is dropped and not kept for later.
    if (MBLocalization::instance) MBLocalization::instance->RetryLoad(std::move(zone));
}

void SetLetterBoxSize(const std::optional<std::string>& size) {
    if (!size) ThrowNullReference();
    GameDefine::clickSize = GameDefine::ParseFloatArray(*size);
    // Readers can count on two numbers: a single 5 becomes 5 and 0, and a third number is cut off.
    GameDefine::clickSize.resize(2);
}

std::optional<std::string> GetPrivacyUrl(const std::string& key) {
    // Without a route configuration the script gets nil, and the key is not looked up.
    return GameAppVers::mRouteCfg() ? GameAppVers::RouteText(key) : std::nullopt;
}

// Kept apart from the other facts because it runs again after each resize.
void AddScreenSize(LuaScope& scope) {
    scope.Constant("ScreenWidth", Screen::width()).Constant("ScreenHeight", Screen::height());
}

// What the engine does not know of the device reads as 0 or empty.
void AddFacts(LuaScope& scope) {
    using Uri = Ostrel::AssetBundleUri;
    const SystemInfo& system = SystemInfo::Get();
    scope.Constant("dataPath", Uri::m_dir_root())
        .Constant("platform", Uri::m_app_platform)
        .Constant("appSign", Uri::m_app_sign)
        .Constant("appMaker", Uri::m_app_maker)
        .Constant("ScreenDpi", ToText(Screen::dpi()))
        .Constant("GameUseful", "Pro")
        .Constant("deviceName", system.deviceName)
        .Constant("deviceType", DESKTOP_DEVICE_TYPE)
        .Constant("DeviceId", system.deviceUniqueIdentifier)
        .Constant("GLID", 0)
        .Constant("GLName", system.graphicsDeviceName)
        .Constant("GLType", 0)
        .Constant("GLVendor", "")
        .Constant("GLVendorID", 0)
        .Constant("GLVersion", "")
        .Constant("GLMemorySize", 0)
        .Constant("GLMultiThreaded", false)
        .Constant("GLShaderLevel", 0)
        .Constant("maxTextureSize", system.maxTextureSize)
        .Constant("SystemSoftware", system.operatingSystem)
        .Constant("ProcessorCount", system.processorCount)
        .Constant("ProcessorFrequency", 0)
        .Constant("ProcessorType", system.processorType)
        .Constant("MemorySize", system.systemMemoryMegabytes);
}

}  // namespace

void GameMod::LuaToQuorril::Register() {
    auto scope = Lua::RgsM("Quorril.CONST");
    for (const Setting& setting : SETTINGS) {
        // The copied row holds a pointer, so the function reads the variable when the script calls
        // it and not as it was at registration.
        if (setting.getter) scope.FunctionX(setting.getter, [setting] { return *setting.value; });
        if (setting.setter) scope.FunctionX(setting.setter, [setting](int value) { *setting.value = value; });
    }
    // Both dispatchers search the metatable of the object they are called on, so they serve any
    // object whose metatable carries them.
    scope.FunctionX("__index", ReadProperty)
        .FunctionX("__newindex", WriteProperty)
        .FunctionX("GetIsEditor", [] { return 0; })
        .FunctionX("SetL10nName", SetL10nName)
        .FunctionX("GetOptIP", [] { return GameGlobal::OptIP; })
        .FunctionX("SetOptIP", [](std::string host) { GameGlobal::OptIP = std::move(host); })
        .FunctionX("SetLetterBoxSize", SetLetterBoxSize)
        .FunctionX("GetPrivacyUrl", GetPrivacyUrl);
    AddFacts(scope);
    AddScreenSize(scope);
    // The screens that open after a resize read the new size.
    Screen::AddResizeHandler([] {
        // The scope is opened again by name, because the one above is a local that is gone when
        // the handler runs.
        auto constants = Lua::RgsM("Quorril.CONST");
        AddScreenSize(constants);
    });
}
