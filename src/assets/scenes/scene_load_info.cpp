#include "assets/scenes/scene_load_info.h"

#include "assets/asset_bundle_manager.h"
#include "assets/audio/audio_source_mgr.h"
#include "assets/pools/asset_pool_manager.h"
#include "assets/pools/prefab_manager.h"
#include "assets/scenes/scene_load.h"
#include "foundation/config/game_global.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "foundation/log/tiny_perf.h"
#include "foundation/services.h"

using Ostrel::AssetBundleManager;

namespace {

constexpr float COVER_SECONDS = 0.3f;
constexpr float UNCOVER_SECONDS = 1;
constexpr float UNCOVER_DELAY = 0.2f;
// The milliseconds of a frame that may go into loading.
constexpr int TICK_LIMIT = 50;
constexpr std::size_t MOST_REQUESTS_IN_FLIGHT = 40;

}  // namespace

void SceneStage::EndScene() {
    const auto roots = std::exchange(scene, std::nullopt);
    if (!roots) return;
    AudioSourceMgr::Clear();
    for (const Ref<GameObject> root : *roots) Destroy(root);
}

Routine SceneLoadInfo::Load(bool blackScreen) {
    if (blackScreen) co_await CoverScreen();
    co_await CoroutineTool::waitForEndOfFrame;
    co_await CoroutineTool::WaitForUnloadUnusedAssets();

    mHasPreScene = mStage.scene.has_value();
    if (mHasPreScene) co_await RunStep(Unload(), 0.01f);
    mStage.scene.emplace();
    co_await RunStep(ListTemplates(), 0.03f);
    co_await RunStep(LoadAssets(), 0.9f);
    co_await RunStep(BuildScene(), 1);

    if (mStage.coverDone) co_await UncoverScreen();
}

void SceneLoadInfo::Clear() {
    mCacheDict.clear();
    for (const Ostrel::RequestPtr& request : std::exchange(mRequestQueue, {})) request->Release();
}

Routine SceneLoadInfo::CoverScreen() {
    if (auto* fade = Service<ScreenFade>::Find()) {
        mStage.coverDone = std::make_shared<bool>(false);
        fade->StartAlphaFade(0, 1, COVER_SECONDS, 0, [done = mStage.coverDone] { *done = true; });
    }
    co_await CoroutineTool::waitForSeconds_0_5;
}

Routine SceneLoadInfo::UncoverScreen() {
    while (!*mStage.coverDone) co_await NextFrame{};
    mStage.coverDone = nullptr;
    if (auto* fade = Service<ScreenFade>::Find()) fade->StartAlphaFade(1, 0, UNCOVER_SECONDS, UNCOVER_DELAY, {});
}

Routine SceneLoadInfo::RunStep(Routine step, float endProgress) {
    mPrevProgress = std::exchange(mNextProgress, endProgress);
    mStepProgress = 0;
    try {
        co_await std::move(step);
    } catch (const std::exception& failure) {
        EngineLog::Exception("scene load", failure);
    }
}

WaitForEndOfFrame SceneLoadInfo::Reach(float stepProgress) {
    mStepProgress = stepProgress;
    return {};
}

Routine SceneLoadInfo::Unload() {
    // The old scene must end even if a listener fails, or its objects would stay for good.
    Guarded(SceneLoad::UNLOAD_EVENT, [&] { EventBus::Raise(SceneLoad::UNLOAD_EVENT, {mConfig.nameId}); });
    mStage.EndScene();
    co_await CoroutineTool::waitForEndOfFrame;
}

Routine SceneLoadInfo::ListTemplates() {
    mCachePrefabNames = mConfig.vexilNames;
    std::ranges::copy(mConfig.independentNames, std::back_inserter(mCachePrefabNames));
    co_await CoroutineTool::waitForEndOfFrame;
}

Routine SceneLoadInfo::LoadAssets() {
    // Held before the old scene's assets are unloaded, so that what both scenes use stays.
    for (const std::string& path : mCachePrefabNames) {
        if (const Hold<Object> asset = AssetBundleManager::Load(path)) mCacheDict[path] = asset;
    }
    FWDebugUtil::Log("[LoadAssetCallback] cached assets = {0}, all assets = {1}", mCacheDict.size(),
                     mCachePrefabNames.size());

    if (mHasPreScene) {
        PrefabManager::Clear();
        AssetPoolManager::Clear();
        co_await CoroutineTool::waitForEndOfFrame;
        AssetBundleManager::UnloadUnusedAssets();
        co_await CoroutineTool::WaitForUnloadUnusedAssets();
    }
    std::ranges::move(std::exchange(mStage.preloadAssets, {}), std::back_inserter(mCachePrefabNames));
    co_await LoadInBackground();
    {
        const Ostrel::TinyPerf timing("GameGlobal");
        GameGlobal::OnBeginScene();
    }
    co_await Reach(1);
}

Routine SceneLoadInfo::LoadInBackground() {
    const std::size_t count = mCachePrefabNames.size();
    std::int32_t frameStart = Clock::TickCount();
    const auto frameIsSpent = [&] { return Clock::TicksSince(frameStart) > TICK_LIMIT; };

    for (std::size_t started = 0, finished = 0; finished < count;) {
        while (started < count && mRequestQueue.size() < MOST_REQUESTS_IN_FLIGHT) {
            mRequestQueue.push_back(AssetBundleManager::LoadAsyncBoost(mCachePrefabNames[started++]));
            if (frameIsSpent()) break;
        }
        const bool oldestIsDone = mRequestQueue.front()->isDone();
        if (oldestIsDone) TakeOldestRequest(mCachePrefabNames[finished++]);
        if (oldestIsDone && !frameIsSpent()) continue;
        co_await Reach(ToFloat(finished) / ToFloat(count));
        frameStart = Clock::TickCount();
    }
}

void SceneLoadInfo::TakeOldestRequest(const std::string& path) {
    const Hold<Object> asset = mRequestQueue.front()->asset();
    mRequestQueue.front()->Release();
    mRequestQueue.pop_front();
    if (asset) {
        mCacheDict[path] = asset;
    } else {
        FWDebugUtil::LogError("SceneLoad {0} : failed load async asset {1} ", mConfig.scenePath, path);
    }
}

Routine SceneLoadInfo::BuildScene() {
    const Ref<Transform> world = mConfig.independentNames.empty() ? nullptr : AddRoot("INDEPENDENT");
    co_await Reach(0.35f);
    if (!mConfig.vexilNames.empty()) Instantiate(mConfig.vexilNames, AddRoot("GUI"));
    co_await Reach(0.74f);
    if (world) Instantiate(mConfig.independentNames, GameObject::Create("Independent", world)->transform());
    co_await Reach(0.95f);
    co_await Reach(1);
}

Ref<Transform> SceneLoadInfo::AddRoot(std::string name) {
    auto& roots = mStage.scene.value();
    return roots.emplace_back(GameObject::Create(std::move(name)))->transform();
}

// A waking clone may start the next load, which empties the cache; nothing more is built then.
void SceneLoadInfo::Instantiate(const std::vector<std::string>& paths, Ref<Transform> parent) {
    for (const std::string& path : paths) {
        const auto cached = mCacheDict.find(path);
        const Hold<GameObject> original = cached == mCacheDict.end() ? nullptr : cached->second.As<GameObject>();
        const Ref<GameObject> clone = original ? GameObject::Instantiate(original) : nullptr;
        if (!clone) continue;
        clone->SetName(original->name());
        clone->transform()->SetParent(parent);
    }
}
