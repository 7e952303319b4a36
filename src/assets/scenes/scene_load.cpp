#include "assets/scenes/scene_load.h"

#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/asset_bundle_worker.h"
#include "assets/scenes/scene_load_info.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine_state.h"

using Ostrel::AssetBundleManager;
using Ostrel::AssetBundleWorker;

namespace {

constexpr int PLATFORM_FRAME_RATE = -1;
// Loads stay forced until a span of frames starts only a few, or the time is up.
constexpr int FORCE_SYNC_SPAN = 5;
constexpr int FEW_LOADS = 5;
constexpr int LONGEST_FORCE_SYNC_MS = 5000;

struct Driver {
    SceneStage stage;
    // Of the latest load, from its start to the end of the forced loads after it.
    RoutineHandle mCoroutine;
    // Until the steps are over.
    std::shared_ptr<SceneLoadInfo> mLoadInfo;
    bool mIsLoadScene = false;
    float m_fLastProgress = 0;
    std::function<void()> collectScripts;
    std::string sceneId;
};

Driver& driver() {
    return EngineState<Driver>();
}

void EndSteps() {
    AssetBundleWorker::EnableWork2(false);
    if (const auto info = std::exchange(driver().mLoadInfo, nullptr)) info->Clear();
}

Routine CoForceLoads() {
    AssetBundleManager::forceSync = true;
    const std::int32_t start = Clock::TickCount();
    do {
        AssetBundleManager::forceSyncCount = 0;
        for (int frame = 0; frame < FORCE_SYNC_SPAN; ++frame) co_await CoroutineTool::waitForEndOfFrame;
    } while (AssetBundleManager::forceSyncCount > FEW_LOADS && Clock::TicksSince(start) < LONGEST_FORCE_SYNC_MS);
    AssetBundleManager::forceSync = false;
    FWDebugUtil::LogNote("[SceneLoad] done force sync");
}

// Scripts run in the collector and in the event. If they start another load, this routine has been stopped and
// must touch nothing on its way to the next wait.
Routine LoadSafeWrap(std::shared_ptr<SceneLoadInfo> info, bool blackScreen) {
    const std::int32_t start = Clock::TickCount();
    driver().mIsLoadScene = true;
    driver().mLoadInfo = info;
    Application::SetTargetFrameRate(PLATFORM_FRAME_RATE);
    AssetBundleWorker::EnableWork2(true);
    co_await CoroutineTool::SafeCoroutine("SceneLoadInfo", info->Load(blackScreen));

    driver().m_fLastProgress = info->progress();
    EndSteps();
    if (const auto collect = driver().collectScripts) Guarded("script collector", collect);
    if (driver().mLoadInfo) co_return;
    AssetBundleManager::UnloadUnusedAssets();
    co_await CoroutineTool::WaitForUnloadUnusedAssets();

    AssetBundleManager::ValidateAssetInfos();
    FWDebugUtil::LogNote("SceneLoad {0} done : time={1}ms, vlk3 handle={2}, dep ab={3}", info->nameId(),
                         Clock::TicksSince(start), Ostrel::PkgTools::PkgFunctions::Get().countOfFileOpened(),
                         Ostrel::Catalogue::Get().loadedBundleCount());
    driver().mIsLoadScene = false;
    EventBus::Raise(SceneLoad::FINISHED_EVENT, {info->nameId()});
    if (driver().mLoadInfo) co_return;

    co_await CoForceLoads();
    Application::SetTargetFrameRate(AppRoot::mSaveFPS);
}

}  // namespace

void SceneLoad::SetScriptCollector(std::function<void()> collect) {
    driver().collectScripts = std::move(collect);
}

void SceneLoad::Load(const std::string& nameId, bool blackFill) {
    driver().m_fLastProgress = 0;
    AssetBundleManager::forceSync = false;
    SceneDataTool config(nameId);
    if (!config.LoadCFG(config.mScenePath + "/index")) return;

    // The new load takes over the flag and the frame rate of the one that it replaces.
    driver().mCoroutine.Stop();
    EndSteps();
    driver().sceneId = nameId;
    const auto info = std::make_shared<SceneLoadInfo>(std::move(config), driver().stage);
    driver().mCoroutine =
        CoroutineToolX::X_StartBoostCoroutine(AppRoot::instance(), "SceneLoadWrap", LoadSafeWrap(info, blackFill));
}

float SceneLoad::progress() {
    return driver().mLoadInfo ? driver().mLoadInfo->progress() : driver().m_fLastProgress;
}

bool SceneLoad::IsLoading() {
    return driver().mIsLoadScene;
}

bool SceneLoad::IsAssetUnsafe() {
    return IsLoading() || AssetBundleManager::unloadUnusedAssetsPosted();
}

void SceneLoad::Preload(const std::string& file) {
    std::vector<std::string>& files = driver().stage.mPreloadAssets;
    if (std::ranges::find(files, file) == files.end()) files.push_back(file);
}

Hold<Object> SceneLoad::GetPreloadAsset(std::string_view file) {
    return AssetBundleManager::Load(file);
}

bool SceneLoad::HasScene() {
    return driver().stage.mScene0.has_value();
}

const std::string& SceneLoad::SceneId() {
    return driver().sceneId;
}

Routine SceneLoad::UnloadRoutine() {
    driver().stage.EndScene();
    co_await CoroutineTool::waitForEndOfFrame;
}
