// Quorril's functions for the scripts' own machinery: modules, protected calls, timers and the collector.
#include <map>

#include "foundation/log/debug_util.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/components/global_timer.h"
#include "lua_core/constants/lua_to_xcode.h"
#include "lua_core/lua_rgs_helper.h"

namespace {

using GameMod::GlobalTimer;

bool LoadModule(std::string_view name) {
    return LuaToAddonMgr::GetModule(name) != nullptr;
}

bool AddonLoadRetry(std::string_view name) {
    const auto module = LuaToAddonMgr::FindModule(name);
    if (!module || module->m_Ref_Module < 0) return LoadModule(name);
    LuaToAddonMgr::LoadModuleScript(*module);
    return true;
}

void AddonLoadCallback(std::function<void(std::string)> callback) {
    LuaToAddonMgr::AddonLoadedCallback = std::move(callback);
}

int PCallLuaFile(lua_State* L) {
    constexpr int ENVIRONMENT = 3;
    const auto file = Lua::Get<std::string>(1);
    lua_settop(L, ENVIRONMENT);
    LuaToAddonMgr::PushTraceback();
    const int handler = lua_gettop(L);
    if (!LuaToAddonMgr::LoadRawFile(file, ".bytes")) return 0;
    if (lua_istable(L, ENVIRONMENT)) {
        lua_pushvalue(L, ENVIRONMENT);
        lua_setfenv(L, -2);
    }
    if (lua_pcall(L, 0, LUA_MULTRET, handler) == 0) return lua_gettop(L) - handler;
    FWDebugUtil::LogError("[CallLuaFile] failed call file {0}, err {1}", file, LuaRaw::ErrorText(L));
    return 0;
}

int PCall(lua_State* L) {
    if (lua_gettop(L) == 0) lua_pushnil(L);
    LuaToAddonMgr::PushTraceback();
    lua_insert(L, 1);
    const bool succeeded = lua_pcall(L, lua_gettop(L) - 2, LUA_MULTRET, 1) == 0;
    LuaRaw::Reserve(L, 1);
    if (!succeeded) FWDebugUtil::TryLog(LOG_TYPE::Error, "[PCall] failed : {0}", Lua::Get<std::string>(-1));
    Lua::Put(succeeded);
    lua_replace(L, 1);
    return lua_gettop(L);
}

int Check(lua_State* L) {
    switch (lua_type(L, 1)) {
        case LUA_TLIGHTUSERDATA: return Lua::Put(lua_touserdata(L, 1) != nullptr);
        case LUA_TNUMBER: return Lua::Put(lua_tonumber(L, 1) != 0);
        case LUA_TUSERDATA:
            return Lua::Put(LuaRaw::ToHandle(L, 1) == LuaRaw::NO_HANDLE || !LuaObjectStore::GetObject(1).IsNil());
        default: return Lua::Put(Lua::Get<bool>(1));
    }
}

std::optional<int> LuaGcSet(const std::optional<std::string>& key, int n) {
    if (!key) return std::nullopt;
    GlobalTimer& timer = *GlobalTimer::instance;
    if (key == "trigger") return timer.luaGCTrigger = std::clamp(n, 100, 10000);
    if (key == "step") return timer.luaGCStep = std::clamp(n, 2, 4096);
    if (key == "log") timer.luaGCLogEnable = n != 0;
    return n;
}

void CreateTimer(LuaFunctionRef update, std::string name, int kind) {
    Lua::Require(update != nullptr, "bad timer update function");
    GlobalTimer::instance->CreateTimer(std::move(update), std::move(name), kind);
}

int GetTimerQueue(lua_State*) {
    if (const Ref<GameObject> owner = Lua::GetGameObject(1)) {
        return Lua::Put(owner->GetOrAddComponent<GameMod::LuaTimerQueue>()->table);
    }
    const LuaValue other = LuaObjectStore::GetObject(1);
    if (other.IsNil()) {
        FWDebugUtil::LogError("timer queue self pointer is null");
        return 0;
    }
    const auto* shared = other.As<LuaShared>();
    const std::type_info& type = shared ? *shared->type : (*other.As<Ref<Object>>())->GetType().cppType();
    FWDebugUtil::LogError("timer queue self pointer is bad type : {0} = {1}", LuaType::Of(type).name, other.ToString());
    return 0;
}

// Nothing reads the values back; they only stay referenced.
struct LuaGlobalEvent {
    std::map<int, std::unique_ptr<LuaBase>> m_luaHandlers;
};

}  // namespace

void GameMod::AddScriptFunctions(LuaScope& quorril) {
    quorril.FunctionX("LoadModule", LoadModule)
        .FunctionX("AddonLoadRetry", AddonLoadRetry)
        .FunctionX("AddonLoadCallback", AddonLoadCallback)
        .FunctionX("PCallLuaFile", PCallLuaFile)
        .FunctionX("PCall", PCall)
        .FunctionX("Check", Check)
        .FunctionX("LoadXCode", LuaToXCode::LoadXCode)
        .FunctionX("LuaGcSet", LuaGcSet)
        .FunctionX("_Internal_CreateTimer", CreateTimer)
        .FunctionX("_Internal_GetTimerQueue", GetTimerQueue);
}

void GameMod::LuaToNetwork::AddFunctions(LuaScope& quorril) {
    quorril.FunctionX("_Internal_InsertEvent", [store = std::make_shared<LuaGlobalEvent>()](int key, LuaSlot value) {
        store->m_luaHandlers[key] = std::make_unique<LuaBase>(value.index);
    });
}
