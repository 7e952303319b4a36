/*
 * Starts asynchronous loads and finishes them on the main thread, a limited number in each frame.
 * A load first looks in activeRequests, where a running request for the same entry is shared;
 * otherwise it becomes a data request, read through LoaderThreads, or a bundle request, advanced
 * by BundleRequestQueue. WorkUpdateProc completes finished reads and then updates the queue. The
 * sweep of unused assets shares this cycle: it starts only when activeRequests is empty, and the
 * queue stands still while it runs. Init must come before the first load that needs the worker.
 */
#include "assets/loading/asset_bundle_worker.h"

#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/bundle_request_queue.h"
#include "assets/loading/loader_threads.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/engine_state.h"

namespace Ostrel {
namespace {

// How many finished reads one frame turns into assets.
constexpr int START_UP_READS = 100;
// The budget once the game has started: with 5 finished reads waiting, two frames complete 2 each
// and a third completes the last.
constexpr int READS = 2;

// Posting sets the flag, starting sets the operation, and the end of the sweep clears both. A
// sweep posted while one runs is therefore absorbed by the running one.
struct UnusedAssets {
    bool postUnloadUnusedAssets = false;
    // The engine's sweep, once it has been started.
    std::shared_ptr<const UnloadOperation> unloadUnusedAssets;
};

struct Reading {
    bool repeatable = false;
};

}  // namespace

AssetBundleWorker::AssetBundleWorker() : mBundleRequests(std::make_unique<BundleRequestQueue>(*this)) {}

// Defaulted here because the header only declares the types behind the two unique_ptr members, and
// deleting them needs the full definitions.
AssetBundleWorker::~AssetBundleWorker() = default;

void AssetBundleWorker::Init() {
    if (mInstance) return;
    mInstance = GameObject::Create("AssetBundleWorker")->AddComponent<AssetBundleWorker>();
    // The threads must exist before the coroutine starts, as DoUpdateMain uses mThreads without a
    // check.
    mInstance->StartThread();
    Service<PendingUnload>::Provide(mInstance.get());
    mInstance->StartCoroutine(mInstance->WorkUpdateProc());
}

void AssetBundleWorker::EnableWork2(bool enabled) {
    if (mInstance) mInstance->mThreads->EnableSecond(enabled);
}

void AssetBundleWorker::Flush(int count) {
    if (!mInstance) return;
    while (count > 0 && mInstance->mThreads->ReadOne()) --count;
    // DoUpdateMain keeps its own budget here, so after start-up one call completes at most 2
    // requests; further reads wait for later frames.
    mInstance->DoUpdateMain();
}

void AssetBundleWorker::Reset() {
    if (mInstance) mInstance->ResetResource();
}

void AssetBundleWorker::ResetResource() {
    // The threads stop before the requests are dropped, so that none of them is still reading for
    // a request during the clean-up.
    StopThread();
    mBundleRequests->Reset();
    activeRequests.clear();
    StartThread();
}

void AssetBundleWorker::StartThread() {
    mThreads = std::make_unique<LoaderThreads>();
}

void AssetBundleWorker::StopThread() {
    mThreads = nullptr;
}

void AssetBundleWorker::MakeRepeatable() {
    EngineState<Reading>().repeatable = true;
}

bool AssetBundleWorker::IsUnloadPending() const {
    return AssetBundleManager::unloadUnusedAssetsPosted();
}

// The threads must not outlive the catalogue's packs.
void AssetBundleWorker::OnDestroy() {
    StopThread();
    // The comparison keeps a worker that is no longer the current one from clearing its
    // successor's pointer.
    if (mInstance == this) mInstance = nullptr;
}

RequestPtr AssetBundleWorker::FindRequest(const Vlk3AssetInfo& assetInfo) {
    if (!mInstance) return nullptr;
    const auto active = mInstance->activeRequests.find(&assetInfo);
    return active == mInstance->activeRequests.end() ? nullptr : active->second;
}

RequestPtr AssetBundleWorker::DoLoadAsync(Vlk3AssetInfo& assetInfo) {
    using enum BundleRequest::State;
    if (const RequestPtr active = FindRequest(assetInfo)) {
        active->AddRef();
        return active;
    }
    if (AssetBundleManager::forceSync) ++AssetBundleManager::forceSyncCount;
    if (AssetBundleManager::unloadUnusedAssetsRunning()) {
        FWDebugUtil::Log("Inner UnloadUnusedAssets LoadAsync {0}", assetInfo.name);
    }
    ++AssetBundleManager::loadCount;
    if (assetInfo.sourceType == SourceType::Package) return LoadPackageAsync(assetInfo);
    const bool isResource = assetInfo.sourceType == SourceType::Resources;
    return PostBundleRequest(BundleRequest::GetBundleRequest(assetInfo, isResource ? ResourcesWait : AssetFileWait));
}

RequestPtr AssetBundleWorker::LoadPackageAsync(Vlk3AssetInfo& assetInfo) {
    switch (assetInfo.fileType) {
        case Vlk3FileType::Raw: return PostDataRequest(GetRequest<RawAsset_Request>(assetInfo));
        case Vlk3FileType::Texture2D: return PostDataRequest(GetRequest<Texture2D_Request>(assetInfo));
        case Vlk3FileType::AssetBundle:
            if (!Catalogue::Get().StoredBundlePosition(assetInfo)) break;
            return PostBundleRequest(BundleRequest::GetBundleRequest(assetInfo, BundleRequest::State::BundleWait));
    }
    // A bundle without a stored position ends here, as does a file type without a case: the caller
    // gets a finished request with no asset, not a null pointer.
    return RequestDone::New(assetInfo, nullptr);
}

RequestPtr AssetBundleWorker::PostDataRequest(std::shared_ptr<DataRequest> request) {
    activeRequests[request->assetInfo] = request;
    EngineState<Reading>().repeatable ? mThreads->WorkProcessRequest(request) : mThreads->Post(request);
    return request;
}

RequestPtr AssetBundleWorker::PostBundleRequest(std::shared_ptr<BundleRequest> request) {
    // The key is the entry's address, so joining relies on GetAssetInfo giving the same object for
    // the same name.
    activeRequests[request->assetInfo] = request;
    mBundleRequests->Post(request);
    return request;
}

Routine AssetBundleWorker::WorkUpdateProc() {
    while (true) {
        co_await NextFrame{};
        DoUpdateMain();
        DoUpdateRequests();
    }
}

void AssetBundleWorker::DoUpdateMain() {
    for (int budget = AssetBundleManager::anyLoading() ? START_UP_READS : READS; budget > 0; --budget) {
        const std::shared_ptr<DataRequest> request = mThreads->TakeRead();
        if (!request) return;
        // Erased before Complete, so that an exception leaves no entry behind, and a load of the
        // same asset from within Complete starts a new request instead of joining the one that is
        // ending.
        activeRequests.erase(request->assetInfo);
        try {
            request->Complete();
        } catch (const std::exception& failure) {
            FWDebugUtil::LogError(failure.what());
        }
    }
}

// The sweep runs at the frame's safe point; until it has, no request advances.
void AssetBundleWorker::DoUpdateRequests() {
    UnusedAssets& unload = EngineState<UnusedAssets>();
    // A posted sweep does not hold back the queue yet: requests go on until none is active, and
    // new loads in the meantime postpone it further.
    if (unload.postUnloadUnusedAssets && !unload.unloadUnusedAssets && activeRequests.empty()) {
        unload.unloadUnusedAssets = Assets::UnloadUnused();
        FWDebugUtil::Log("Resources.UnloadUnusedAssets, wait");
    }
    if (unload.unloadUnusedAssets) {
        // Returning here skips the queue's update, but DoUpdateMain has already run, so data
        // requests still complete during a sweep.
        if (!unload.unloadUnusedAssets->isDone()) return;
        unload.unloadUnusedAssets = nullptr;
        unload.postUnloadUnusedAssets = false;
        FWDebugUtil::Log("Resources.UnloadUnusedAssets, done");
    }
    try {
        mBundleRequests->Update();
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("AssetBundleManager.UpdateRequests error : {0}", failure.what());
    }
}

RequestPtr AssetBundleManager::LoadAsync(std::string_view file) {
    Vlk3AssetInfo& info = GetAssetInfo(file);
    if (const auto answer = info.CheckVlk3AssetInfo()) return RequestDone::New(info, *answer);
    // Entries that CheckVlk3AssetInfo answers never reach the worker. For the others Init must
    // have run, since mInstance is not checked.
    return AssetBundleWorker::mInstance->DoLoadAsync(info);
}

RequestPtr AssetBundleManager::LoadAsyncBoost(std::string_view file) {
    const RequestPtr request = LoadAsync(file);
    // The cast yields null for the other kinds of request, which are returned without a boost.
    if (const auto bundleRequest = std::dynamic_pointer_cast<BundleRequest>(request)) {
        AssetBundleWorker::mInstance->mBundleRequests->Boost(bundleRequest);
    }
    return request;
}

bool AssetBundleManager::CheckAsyncRequest(std::string_view uri) {
    return Exists(uri) && AssetBundleWorker::FindRequest(GetAssetInfo(uri));
}

void AssetBundleManager::UnloadUnusedAssets() {
    EngineState<UnusedAssets>().postUnloadUnusedAssets = true;
    FWDebugUtil::LogNote("[AssetBundleManager]UnloadUnusedAssets post");
}

bool AssetBundleManager::anyLoading() {
    return !GameGlobal::IsAppStarted;
}

bool AssetBundleManager::unloadUnusedAssetsPosted() {
    return EngineState<UnusedAssets>().postUnloadUnusedAssets;
}

bool AssetBundleManager::unloadUnusedAssetsRunning() {
    return EngineState<UnusedAssets>().unloadUnusedAssets != nullptr;
}

}  // namespace Ostrel

REGISTER_TYPE(Ostrel::AssetBundleWorker, Component, "Ostrel.AssetBundleWorker") {}
