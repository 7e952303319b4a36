#include "assets/scenes/scene_load.h"

#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/engine_state.h"
#include "assets/loading/asset_bundle_worker.h"
#include "assets/scenes/scene_load_info.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/application.h"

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
    RoutineHandle routine;
    // Until the steps are over.
    std::shared_ptr<SceneLoadInfo> loadInfo;
    bool isLoadScene = false;
    float lastProgress = 0;
    std::function<void()> collectScripts;
};

Driver& driver() {
    return EngineState<Driver>();
}

void EndSteps() {
    AssetBundleWorker::EnableWork2(false);
    if (const auto info = std::exchange(driver().loadInfo, nullptr)) info->Clear();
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
    driver().isLoadScene = true;
    driver().loadInfo = info;
    Application::SetTargetFrameRate(PLATFORM_FRAME_RATE);
    AssetBundleWorker::EnableWork2(true);
    co_await CoroutineTool::SafeCoroutine("SceneLoadInfo", info->Load(blackScreen));

    driver().lastProgress = info->progress();
    EndSteps();
    if (const auto collect = driver().collectScripts) Guarded("script collector", collect);
    if (driver().loadInfo) co_return;
    AssetBundleManager::UnloadUnusedAssets();
    co_await CoroutineTool::WaitForUnloadUnusedAssets();

    AssetBundleManager::ValidateAssetInfos();
    FWDebugUtil::LogNote("SceneLoad {0} done : time={1}ms, vlk3 handle={2}, dep ab={3}", info->nameId(),
                         Clock::TicksSince(start), Ostrel::PkgTools::PkgFunctions::Get().countOfFileOpened(),
                         Ostrel::Catalogue::Get().assetBundlesLoaded.size());
    driver().isLoadScene = false;
    EventBus::Raise(SceneLoad::FINISHED_EVENT, {info->nameId()});
    if (driver().loadInfo) co_return;

    co_await CoForceLoads();
    Application::SetTargetFrameRate(AppRoot::mSaveFPS);
}

}  // namespace

void SceneLoad::SetScriptCollector(std::function<void()> collect) {
    driver().collectScripts = std::move(collect);
}

void SceneLoad::Load(const std::string& nameId, bool blackFill) {
    driver().lastProgress = 0;
    AssetBundleManager::forceSync = false;
    std::optional<SceneConfig> config = SceneConfig::Load(nameId);
    if (!config) return;

    // The new load takes over the flag and the frame rate of the one that it replaces.
    driver().routine.Stop();
    EndSteps();
    const auto info = std::make_shared<SceneLoadInfo>(std::move(*config), driver().stage);
    driver().routine =
        CoroutineToolX::X_StartBoostCoroutine(AppRoot::instance(), "SceneLoadWrap", LoadSafeWrap(info, blackFill));
}

float SceneLoad::progress() {
    return driver().loadInfo ? driver().loadInfo->progress() : driver().lastProgress;
}

bool SceneLoad::IsLoading() {
    return driver().isLoadScene;
}

bool SceneLoad::IsAssetUnsafe() {
    return IsLoading() || AssetBundleManager::unloadUnusedAssetsPosted();
}

void SceneLoad::Preload(const std::string& file) {
    std::vector<std::string>& files = driver().stage.preloadAssets;
    if (std::ranges::find(files, file) == files.end()) files.push_back(file);
}

bool SceneLoad::HasScene() {
    return driver().stage.scene.has_value();
}

Routine SceneLoad::UnloadRoutine() {
    driver().stage.EndScene();
    co_await CoroutineTool::waitForEndOfFrame;
}
