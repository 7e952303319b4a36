/*
 * Runs a scene load as a chain of coroutine steps, each covering one band of the progress from 0
 * to 1. Load ends the old scene and opens an empty one, turns the config into template paths,
 * fills mCacheDict from them, and clones the cached templates under roots of the new scene. The
 * steps pass data on through members, so their order matters: a template that is not cached by the
 * time of building is left out.
 */
#include "assets/scenes/scene_load_info.h"

#include "assets/asset_bundle_manager.h"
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
constexpr int tickLimit = 50;
constexpr std::size_t MOST_REQUESTS_IN_FLIGHT = 40;

std::vector<std::string> PathsOf(std::vector<std::string> names, const std::string& folder) {
    for (std::string& name : names) name.insert(0, folder);
    return names;
}

}  // namespace

void SceneStage::EndScene() {
    // Moved out before it is ended, so a nested call finds no scene and cannot end this one twice.
    if (auto ending = std::exchange(mScene0, std::nullopt)) ending->EndScene();
}

Routine SceneLoadInfo::Load(bool blackScreen) {
    if (blackScreen) co_await CoverScreen();
    co_await CoroutineTool::waitForEndOfFrame;
    co_await CoroutineTool::WaitForUnloadUnusedAssets();

    mHasPreScene = mStage.mScene0.has_value();
    if (mHasPreScene) co_await CoRunStep(Unload(), 0.01f);
    // Comes after Unload, as emplace would destroy an old scene without its EndScene, and before
    // the build, as AddRoot throws when there is no scene.
    mStage.mScene0.emplace();
    co_await CoRunStep(LoadConfigCallback(), 0.03f);
    co_await CoRunStep(LoadAssetCallback(), 0.9f);
    co_await CoRunStep(BuildSceneCallback(), 1);

    if (mStage.coverDone) co_await CoUncoverScreen();
}

void SceneLoadInfo::Clear() {
    mCacheDict.clear();
    for (const Ostrel::RequestPtr& request : std::exchange(mRequestQueue, {})) request->Release();
}

Routine SceneLoadInfo::CoverScreen() {
    if (auto* fade = Service<ScreenFade>::Find()) {
        // The fade's callback shares the flag, so it can still set it after this routine has gone.
        mStage.coverDone = std::make_shared<bool>(false);
        fade->StartAlphaFade(0, 1, COVER_SECONDS, 0, [done = mStage.coverDone] { *done = true; });
    }
    co_await CoroutineTool::waitForSeconds_0_5;
}

Routine SceneLoadInfo::CoUncoverScreen() {
    while (!*mStage.coverDone) co_await NextFrame{};
    mStage.coverDone = nullptr;
    if (auto* fade = Service<ScreenFade>::Find()) fade->StartAlphaFade(1, 0, UNCOVER_SECONDS, UNCOVER_DELAY, {});
}

Routine SceneLoadInfo::CoRunStep(Routine step, float endProgress) {
    // The new band starts where the last one ended. The asset step runs from 0.03 to 0.9, so with
    // 20 of 40 assets finished progress() gives 0.465.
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
    Guarded(SceneLoad::UNLOAD_EVENT, [&] { EventBus::Raise(SceneLoad::UNLOAD_EVENT, {mConfig.mNameId}); });
    mStage.EndScene();
    co_await CoroutineTool::waitForEndOfFrame;
}

Routine SceneLoadInfo::LoadConfigCallback() {
    vexilNames = PathsOf(mConfig.mInfo.GUI, mConfig.mScenePath + "/gui/");
    independentNames = PathsOf(mConfig.mInfo.independent, mConfig.mScenePath + "/independent/");
    mCachePrefabNames = vexilNames;
    std::ranges::copy(independentNames, std::back_inserter(mCachePrefabNames));
    co_await CoroutineTool::waitForEndOfFrame;
}

Routine SceneLoadInfo::LoadAssetCallback() {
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
    // These join after the synchronous pass and are loaded only in the background. The exchange
    // empties the stage's list, so one load takes them.
    std::ranges::move(std::exchange(mStage.mPreloadAssets, {}), std::back_inserter(mCachePrefabNames));
    co_await CoLoadInBackground();
    {
        const Ostrel::TinyPerf timing("GameGlobal");
        GameGlobal::OnBeginScene();
    }
    co_await Reach(1);
}

// Takes results strictly in list order. The queue holds the requests for the names from finished
// up to, but without, started, so its front belongs to mCachePrefabNames[finished]. An empty list
// skips the loop and with it the division by count.
Routine SceneLoadInfo::CoLoadInBackground() {
    const std::size_t count = mCachePrefabNames.size();
    std::int32_t frameStart = Clock::TickCount();
    const auto frameIsSpent = [&] { return Clock::TicksSince(frameStart) > tickLimit; };

    for (std::size_t started = 0, finished = 0; finished < count;) {
        while (started < count && mRequestQueue.size() < MOST_REQUESTS_IN_FLIGHT) {
            mRequestQueue.push_back(AssetBundleManager::LoadAsyncBoost(mCachePrefabNames[started++]));
            // Checked after the push, so that even a spent frame starts one request and the queue
            // has a front to read below.
            if (frameIsSpent()) break;
        }
        const bool oldestIsDone = mRequestQueue.front()->isDone();
        if (oldestIsDone) TakeOldestRequest(mCachePrefabNames[finished++]);
        // Stays in this frame only while results are ready and time is left. The clock restarts
        // after the wait, so time spent outside this routine does not count.
        if (oldestIsDone && !frameIsSpent()) continue;
        co_await Reach(ToFloat(finished) / ToFloat(count));
        frameStart = Clock::TickCount();
    }
}

void SceneLoadInfo::TakeOldestRequest(const std::string& path) {
    // Held before the request is released, so the asset no longer depends on it. If loading
    // failed, an entry from the synchronous pass stays in the cache.
    const Hold<Object> asset = mRequestQueue.front()->asset();
    mRequestQueue.front()->Release();
    mRequestQueue.pop_front();
    if (asset) {
        mCacheDict[path] = asset;
    } else {
        FWDebugUtil::LogError("SceneLoad {0} : failed load async asset {1} ", mConfig.mScenePath, path);
    }
}

Routine SceneLoadInfo::BuildSceneCallback() {
    // This root is added before the GUI root but filled after it. The waits spread the work over
    // frames; 0.35 of this step is 0.935 of the whole load.
    const Ref<Transform> world = independentNames.empty() ? nullptr : AddRoot("INDEPENDENT");
    co_await Reach(0.35f);
    if (!vexilNames.empty()) Instantiate(vexilNames, AddRoot("GUI"));
    co_await Reach(0.74f);
    if (world) Instantiate(independentNames, GameObject::Create("Independent", world)->transform());
    co_await Reach(0.95f);
    co_await Reach(1);
}

Ref<Transform> SceneLoadInfo::AddRoot(std::string name) {
    Scene1& scene = mStage.mScene0.value();
    const Ref<GameObject> root = GameObject::Create(std::move(name));
    scene.Add(root);
    return root->transform();
}

Ref<GameObject> SceneLoadInfo::GetInst(const std::string& path) const {
    const auto cached = mCacheDict.find(path);
    // The hold keeps the template alive even if a waking clone empties the cache during
    // Instantiate.
    const Hold<GameObject> source = cached == mCacheDict.end() ? nullptr : cached->second.As<GameObject>();
    const Ref<GameObject> clone = source ? GameObject::Instantiate(source) : nullptr;
    if (clone) clone->SetName(source->name());
    return clone;
}

// A waking clone may start the next load, which empties the cache; nothing more is built then.
void SceneLoadInfo::Instantiate(const std::vector<std::string>& paths, Ref<Transform> parent) {
    for (const std::string& path : paths) {
        if (const Ref<GameObject> clone = GetInst(path)) clone->transform()->SetParent(parent);
    }
}
