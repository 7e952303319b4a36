// The state's start and end, the modules, and the lookup of types. The calls are in lua_to_addon_calls.cpp.
#include "lua_core/lua_to_addon_mgr.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "assets/asset_bundle_manager.h"
#include "assets/scenes/scene_load.h"
#include "foundation/log/debug_util.h"
#include "foundation/log/tiny_perf.h"
#include "foundation/services.h"
#include "lua_core/components/global_timer.h"
#include "lua_core/state/module_list.h"
#include "lua_core/state/module_path.h"
#include "lua_core/state/script_mgr.h"

namespace {

using AddonStruct = LuaToAddonMgr::AddonStruct;

// Chunks are named without it.
constexpr std::string_view MODULE_FOLDER = "lua/src/";
constexpr const char* SCRIPT_EXTENSION = ".bytes";

std::vector<LuaToAddonMgr::Registration> gRegistrations;

std::string ChunkName(const std::string& file) {
    return file.substr(std::min(file.size(), MODULE_FOLDER.size())) + SCRIPT_EXTENSION;
}

// Runs one file in the module's table: the catalogue's copy, or these bytes. False when it does not load or fails.
bool RunFileOnce(const AddonStruct& module, const std::string& file, const std::optional<std::string>& bytes) {
    lua_State* L = LuaToAddonMgr::m_L;
    const LuaStackGuard guard(L);
    LuaToAddonMgr::PushTraceback();
    const bool loaded =
        bytes ? LuaToAddonMgr::LoadBuffer(*bytes, ChunkName(file)) : LuaToAddonMgr::LoadRawFile(file, SCRIPT_EXTENSION);
    if (!loaded) {
        FWDebugUtil::LogError("[LuaToAdodnMgr] failed load file {0} in module {1}", file, module.m_Name);
        return false;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, module.m_Ref_Module);
    lua_setfenv(L, -2);
    if (lua_pcall(L, 0, 0, -2) == 0) return true;
    FWDebugUtil::TryLog(LOG_TYPE::Error, "[LuaToAdodnMgr] failed call file {0} in module {1}, err :\n{2}", file,
                        module.m_Name, LuaRaw::ErrorText(L));
    return false;
}

// Puts aside the update files that the module's files come from, once each; false when none does.
bool PutUpdatesAside(const AddonStruct& module, std::string_view reason) {
    std::set<std::string> updates;
    for (const std::string& file : module.m_Files) {
        if (auto update = Ostrel::AssetBundleManager::UpdateFileOf(file)) updates.insert(std::move(*update));
    }
    for (const std::string& update : updates) Ostrel::AssetBundleManager::PutUpdateAside(update, reason);
    return !updates.empty();
}

std::string FailureOf(std::string_view module) {
    return Format("the module {0} fails with an update's scripts", module);
}

// A module that has given way to the installed copies runs them, also when it is loaded again.
std::optional<std::string> BytesToRun(const AddonStruct& module, const std::string& file) {
    return module.m_Reinstalled ? Ostrel::AssetBundleManager::LoadInstalledText(file) : std::nullopt;
}

}  // namespace

void LuaToAddonMgr::SetRegistrations(std::vector<Registration> registrations) {
    gRegistrations = std::move(registrations);
}

void LuaToAddonMgr::Init() {
    const Ref<AppRoot> root = AppRoot::instance();
    if (!root || root->gamePlay == AppRoot::GameChoose::Browse || mScriptMgr) return;
    InitStep_basic();
    InjectLibToLua();
    LoadCoreModule();
}

void LuaToAddonMgr::InitStep_basic() {
    // No static owns it: a script's os.exit must not close the state amid the destruction of statics.
    mScriptMgr = new LuaScriptMgr();
    Engine::Get().AtShutdown(Shutdown);
    {
        const Ostrel::TinyPerf timing("Kolt start");
        mScriptMgr->Start();
    }

    lua_newtable(m_L);
    lua_pushvalue(m_L, LUA_GLOBALSINDEX);
    lua_setfield(m_L, -2, "__index");
    m_ref_G_metatable = GetRefGlobal();

    m_ref_gameObject = GetRefString("gameObject");
    m_ref_Component = GetRefString("Component");
    m_ref_OnLoad = GetRefString("OnLoad");
    m_ref_OnEvent = GetRefString("OnEvent");
    m_ref_OnDestroy = GetRefString("OnDestroy");
    m_ref_OnScrollChanged = GetRefString("OnScrollChanged");
    m_ref_OnScrollNearest = GetRefString("OnScrollNearest");
}

void LuaToAddonMgr::InjectLibToLua() {
    for (const Registration& registration : gRegistrations) registration();
}

void LuaToAddonMgr::LoadCoreModule() {
    for (auto& [name, files] : LuaToAddon::LoadModules()) {
        mAddons[name] = std::make_shared<AddonStruct>(AddonStruct{.m_Name = name, .m_Files = std::move(files)});
    }
    AppRoot::rootObject()->AddComponent<GameMod::GlobalTimer>();
    if (!GetModule("lua_core")) FWDebugUtil::LogError("failed load lua_core");
}

void LuaToAddonMgr::Shutdown() {
    delete mScriptMgr;
    mScriptMgr = nullptr;
    AddonLoadedCallback = nullptr;
    mAddons.clear();
    // A failure after the last frame's end has nothing to give way to.
    mFailingUpdates.clear();
    mDummyTypes.clear();
    mRefAddonIndex = 0;
}

int LuaToAddonMgr::GetTickCount() {
    return AppRoot::GetTickCount();
}

void LuaToAddonMgr::MakeModuleTable(lua_State* L) {
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "_M");
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref_G_metatable);
    lua_setmetatable(L, -2);
}

std::shared_ptr<AddonStruct> LuaToAddonMgr::FindModule(std::string_view name) {
    const auto listed = mAddons.find(name);
    return listed == mAddons.end() ? nullptr : listed->second;
}

std::shared_ptr<AddonStruct> LuaToAddonMgr::GetModule(std::string_view name) {
    auto module = FindModule(name);
    if (!module || module->m_LoadState == AddonStruct::State::Failed) return nullptr;
    // Also while its files are still running, since modules may ask for one another.
    if (module->m_Ref_Module >= 0) return module;
    if (!PushModulePath(m_L, name, MakeModuleTable)) {
        module->m_LoadState = AddonStruct::State::Failed;
        return nullptr;
    }
    module->m_Index = ++mRefAddonIndex;
    module->m_Ref_Module = GetRefGlobal();
    LoadModuleScript(*module);
    return module;
}

void LuaToAddonMgr::LoadModuleScript(AddonStruct& module) {
    if (module.m_Ref_Module < 0) return;
    module.m_Time = Clock::Now();
    for (const std::string& file : module.m_Files) {
        // A file of an update that fails gives way to the installed module at once, and its update file to the
        // installed game from the next start: a player cannot mend the update folder.
        if (!RunFileOnce(module, file, BytesToRun(module, file)) &&
            ReloadInstalled(module, Format("the script {0} of an update fails in the module {1}", file, module.m_Name)))
            break;
    }
    module.m_LoadState = AddonStruct::State::Loaded;
    if (const auto callback = AddonLoadedCallback) callback(module.m_Name);
}

bool LuaToAddonMgr::ReloadInstalled(AddonStruct& module, std::string_view reason) {
    if (module.m_Ref_Module < 0 || module.m_Reinstalled || !PutUpdatesAside(module, reason)) return false;
    module.m_Reinstalled = true;
    // A file that only the update has is not run again.
    for (const std::string& file : module.m_Files) {
        if (const auto installed = BytesToRun(module, file)) RunFileOnce(module, file, installed);
    }
    return true;
}

int LuaToAddonMgr::OnScriptError(lua_State* L) {
    try {
        // Level 0 is this handler.
        if (const auto module = FailingUpdateModule(L, 1)) {
            if (mFailingUpdates.empty()) Engine::Get().AtEndOfFrame(GiveWayToInstalled);
            mFailingUpdates.insert(module->m_Name);
        }
    } catch (const std::exception& failure) {
        FWDebugUtil::TryLog(LOG_TYPE::Error, "a failing script could not be traced to its module: {0}", failure);
    }
    return LuaRaw::Traceback(L);
}

std::shared_ptr<AddonStruct> LuaToAddonMgr::FailingUpdateModule(lua_State* L, int level) {
    lua_Debug frame{};
    for (; lua_getstack(L, level, &frame); ++level) {
        if (!lua_getinfo(L, "Sf", &frame)) continue;
        if (std::string_view(frame.what) == "C") {
            // The function of coroutine.wrap holds its coroutine, whose stack stays as it failed: it ran inside.
            const bool holds = lua_getupvalue(L, -1, 1) != nullptr;
            lua_State* coroutine = holds && lua_isthread(L, -1) ? lua_tothread(L, -1) : nullptr;
            lua_pop(L, holds ? 2 : 1);
            if (coroutine && coroutine != L) {
                if (auto module = FailingUpdateModule(coroutine, 0)) return module;
            }
            continue;
        }
        lua_pop(L, 1);
        for (const auto& module : mAddons | std::views::values) {
            if (module->m_Ref_Module < 0 || module->m_Reinstalled) continue;
            const bool runs = std::ranges::any_of(module->m_Files, [&](const std::string& file) {
                return ChunkName(file) == frame.source && Ostrel::AssetBundleManager::UpdateFileOf(file);
            });
            if (runs) return module;
        }
    }
    return nullptr;
}

bool LuaToAddonMgr::ReinstallFailing() {
    bool given = false;
    for (const std::string& name : std::exchange(mFailingUpdates, {})) {
        const auto module = m_L ? FindModule(name) : nullptr;
        if (module && ReloadInstalled(*module, FailureOf(name))) given = true;
    }
    return given;
}

// A screen, popup or timer of an update that fails leaves its scene half made. The scene comes up again, from the
// start, on the installed scripts, so that the player has every way on and back that the game gives. A scene with
// work not yet kept stays as it is, on the scripts that hold that work, until the work is kept or the scene is left;
// its update files are put aside at once. A script that fails as the game closes only logs its error: nothing is to
// come up again.
void LuaToAddonMgr::GiveWayToInstalled() {
    if (!Engine::Get().IsQuitting() && HasUnkeptWork()) {
        for (const std::string& name : mFailingUpdates) {
            if (const auto module = m_L ? FindModule(name) : nullptr) PutUpdatesAside(*module, FailureOf(name));
        }
    }
    BringSceneUpAgain();
}

void LuaToAddonMgr::BringSceneUpAgain() {
    if (Engine::Get().IsQuitting()) {
        mFailingUpdates.clear();
    } else if (HasUnkeptWork()) {
        Engine::Get().AtEndOfFrame(BringSceneUpAgain);
    } else if (ReinstallFailing() && !SceneLoad::SceneId().empty()) {
        SceneLoad::Load(SceneLoad::SceneId(), true);
    }
}

bool LuaToAddonMgr::HasUnkeptWork() {
    UnkeptWork* work = Service<UnkeptWork>::Find();
    return work && work->HasUnkeptWork();
}

bool LuaToAddonMgr::LoadRawFile(const std::string& file, const std::string& extension) {
    const Ostrel::RawData raw = Ostrel::AssetBundleManager::ABLoadRaw(file, extension);
    if (!raw.valid()) {
        FWDebugUtil::LogError("AssetBundleManager.ABLoadRaw : failed open file {0}", file);
        return false;
    }
    return LoadBuffer(raw.bytes(), file.substr(std::min(file.size(), MODULE_FOLDER.size())) + extension);
}

bool LuaToAddonMgr::LoadBuffer(std::string_view bytes, const std::string& chunkName) {
    if (LuaRaw::LoadBuffer(m_L, bytes, chunkName) == 0) return true;
    const std::string error = LuaRaw::ErrorText(m_L);
    lua_pop(m_L, 1);
    FWDebugUtil::LogError("LuaToAddonMgr.LoadBuffer : failed load file {0}, err :\n{1}", chunkName, error);
    return false;
}

std::optional<std::string> LuaToAddonMgr::ReadLuaFile(std::string_view name) {
    return Ostrel::AssetBundleManager::ABLoadBytes("lua/kolt/" + LuaScriptMgr::RequiredPath(name), SCRIPT_EXTENSION);
}

int LuaToAddonMgr::GetRefGlobal() {
    return luaL_ref(m_L, LUA_REGISTRYINDEX);
}

int LuaToAddonMgr::GetRefString(std::string_view text) {
    LuaRaw::PushBytes(m_L, text);
    return GetRefGlobal();
}

const LuaType* LuaToAddonMgr::GetType(std::string_view name) {
    if (const auto known = mDummyTypes.find(name); known != mDummyTypes.end()) return known->second;
    const TypeInfo* info = TypeInfo::Find(name);
    return mDummyTypes[std::string(name)] = info ? &LuaType::Of(info->cppType()) : nullptr;
}

void LuaToAddonMgr::AddType(const LuaType& type) {
    mDummyTypes[type.name] = &type;
}
