/*
 * Runs the start as one coroutine: native managers first, then the script side, then a script
 * ticker polled once a frame until it reports completion. StartLoad hands the loader to
 * LoadRoutine, and code elsewhere reaches it through the weak gInstance only while that routine
 * runs. The scripts supply the ticker and may queue assets with PostRequest, whose count they
 * compare against through WaitRequest. An allocation or thread failure on the way ends up in
 * GameApp's failure fields instead of escaping the routine.
 */
#include "app/game_app_load.h"

#include "app/game_app.h"
#include "assets/asset_bundle_manager.h"
#include "assets/audio/audio_source_mgr.h"
#include "assets/loading/asset_bundle_worker.h"
#include "assets/pools/asset_pool_manager.h"
#include "assets/pools/prefab_manager.h"
#include "assets/scenes/game_resident.h"
#include "data/load_assistor.h"
#include "data/localization.h"
#include "foundation/config/game_global.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/host/social.h"
#include "ui/input/touch_input.h"

namespace {

// The routine owns the loader.
std::weak_ptr<GameAppLoad> gInstance;

void InitCallback() {
    if (HostSocial::Get().IsInitialized()) return HostSocial::Get().ActivateApp();
    FWDebugUtil::Log("Failed to Initialize the Facebook SDK");
}

void FBInit() {
    HostSocial& social = HostSocial::Get();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Init(InitCallback, [](bool shown) { Time::SetTimeScale(shown ? 1 : 0); });
}

// A start that cannot have its memory or its loader threads cannot go on at all: it stops, and says why, instead of
// leaving a window without a screen.
Routine CoLoadOrFail(Routine load) {
    std::optional<std::string> missing;
    try {
        co_await load;
    } catch (const std::bad_alloc&) {
        missing = "there is not enough memory";
    } catch (const std::system_error& failure) {
        // Only a lack of thread resources is turned into a message; any other system error goes on
        // with its own type.
        if (failure.code() != std::errc::resource_unavailable_try_again) throw;
        missing = "no thread can be started (" + failure.code().message() + ")";
    }
    if (!missing) co_return;
    if (const auto app = GameApp::instance().As<GameApp>()) {
        app->startFailed = true;
        app->startFailure = *missing;
    }
}

}  // namespace

void GameAppLoad::StartLoad() {
    const auto loader = std::make_shared<GameAppLoad>();
    // Set before the routine starts, so that instance() already finds the loader during the first
    // step.
    gInstance = loader;
    // LoadRoutine takes the pointer by value, which keeps a copy in the coroutine's own state
    // after this local one is gone.
    CoroutineToolX::X_StartBoostCoroutine(GameApp::instance(), "GameAppLoad", CoLoadOrFail(LoadRoutine(loader)));
}

std::shared_ptr<GameAppLoad> GameAppLoad::instance() {
    return gInstance.lock();
}

Routine GameAppLoad::LoadRoutine(std::shared_ptr<GameAppLoad> loader) {
    loader->mInitTick = GameApp::GetTickCount();
    co_await NextFrame{};

    GameApp::PreIAPDoInit();
    GameApp::PreQualityDoInit();
    Ostrel::AssetBundleManager::Init();
    Ostrel::AssetBundleWorker::Init();
    FWDebugUtil::LogNote("[GameAppLoad] basic init done");
    co_await NextFrame{};

    LuaToAddonMgr::Init();
    MBLocalization::Init();
    Ostrel::MBLoadAssistor::Init();
    co_await NextFrame{};

    // If the scripts leave no ticker behind, the first Tick answers true and the start is complete
    // at once.
    LuaToAddonMgr::Call("appload", "Load");
    co_await NextFrame{};

    Ostrel::AssetBundleWorker::EnableWork2(true);
    while (!loader->Tick()) co_await NextFrame{};

    gInstance.reset();
    GameGlobal::IsAppStarted = true;
    FWDebugUtil::LogNote("GameAppLoad: total time : {0}ms", loader->ElapsedMilliseconds());
}

// True when the start is complete. A ticker without results leaves the message handler on top, which reads as true.
bool GameAppLoad::Tick() {
    if (!mTicker) return true;
    lua_State* L = LuaToAddonMgr::m_L;
    const LuaStackGuard guard(L);
    Lua::PCallCreate(L, mTicker);
    // The last argument is the message handler's index: with a top of 5 the handler sits at 6 and
    // the ticker at 7, and the results replace the ticker from 7 on, so -1 reads the last of them.
    if (lua_pcall(L, 0, LUA_MULTRET, guard.top() + 1) == 0) return Lua::Get<bool>(-1);
    FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameAppLoad] error {0}", LuaRaw::ErrorText(L));
    // A start that an update's scripts break starts again on the installed ones, which set a new ticker.
    if (!LuaToAddonMgr::ReinstallFailing()) return true;
    LuaToAddonMgr::Call("appload", "Load");
    // False keeps LoadRoutine polling, so the new ticker gets its first call in the next frame.
    return false;
}

int GameAppLoad::ElapsedMilliseconds() const {
    return GameApp::GetTickCount() - mInitTick;
}

// A request that cannot be made adds nothing to the list: after two good posts and a failed third,
// the result is still 2, so a wait for that count can end.
int GameAppLoad::PostRequest(const std::string& name) {
    if (auto request = Ostrel::AssetBundleManager::LoadAsync(name)) {
        mRequestInfos.push_back({.request = std::move(request)});
    } else {
        FWDebugUtil::LogError("[GameAppLoad] PostRequest, failed LoadAsync, {0}", name);
    }
    return static_cast<int>(mRequestInfos.size());
}

// Assets are taken strictly in posting order. With the first and third done and the second
// pending, the index stops at 1: a wait for 1 is over, a wait for 2 is not.
bool GameAppLoad::WaitRequest(int waitCount) {
    for (; mRequestIndex < mRequestInfos.size(); ++mRequestIndex) {
        RequestInfo& info = mRequestInfos[mRequestIndex];
        if (!info.request->isDone()) break;
        info.assetGo = info.request->asset();
        // The asset is taken before the release, and the entry is nulled so that it keeps no
        // pointer to a released request.
        std::exchange(info.request, nullptr)->Release();
    }
    // Compares by value across signedness; a plain comparison would turn a waitCount of -1 into a
    // huge number and never be true.
    return std::cmp_greater_equal(mRequestIndex, waitCount);
}

void GameAppLoad::TOLUA_SetStarted(bool started) {
    GameGlobal::IsAppStarted = started;
    if (const auto loader = instance())
        FWDebugUtil::LogNote("AppLoad start time : {0}ms", loader->ElapsedMilliseconds());
}

bool GameAppLoad::GameObjectPool_LoadData() {
    TouchInputProvider::Init();
    PrefabManager::Init();
    AssetPoolManager::Init();
    AudioSourceMgr::Init();
    GameResident::LoadToGame();
    FBInit();
    return true;
}
