#include "assets/loading/asset_bundle_worker.h"

#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/engine_state.h"
#include "assets/loading/bundle_request_queue.h"
#include "assets/loading/loader_threads.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"

namespace Ostrel {
namespace {

// How many finished reads one frame turns into assets.
constexpr int START_UP_READS = 100;
constexpr int READS = 2;

struct UnusedAssets {
    bool unloadPosted = false;
};

struct Reading {
    bool repeatable = false;
};

}  // namespace

AssetBundleWorker::AssetBundleWorker() : mBundleRequests(std::make_unique<BundleRequestQueue>(*this)) {}

AssetBundleWorker::~AssetBundleWorker() = default;

void AssetBundleWorker::Init() {
    if (mInstance) return;
    mInstance = GameObject::Create("AssetBundleWorker")->AddComponent<AssetBundleWorker>();
    mInstance->mThreads = std::make_unique<LoaderThreads>();
    Service<PendingUnload>::Provide(mInstance.get());
    mInstance->StartCoroutine(mInstance->WorkUpdateProc());
}

void AssetBundleWorker::EnableWork2(bool enabled) {
    if (mInstance) mInstance->mThreads->EnableSecond(enabled);
}

void AssetBundleWorker::Flush(int count) {
    if (!mInstance) return;
    while (count > 0 && mInstance->mThreads->ReadOne()) --count;
    mInstance->DoUpdateMain();
}

void AssetBundleWorker::Reset() {
    if (!mInstance) return;
    mInstance->mThreads = std::make_unique<LoaderThreads>();
    mInstance->mBundleRequests->Reset();
    mInstance->mActiveRequests.clear();
}

void AssetBundleWorker::MakeRepeatable() {
    EngineState<Reading>().repeatable = true;
}

bool AssetBundleWorker::IsUnloadPending() const {
    return AssetBundleManager::unloadUnusedAssetsPosted();
}

// The threads must not outlive the catalogue's packs.
void AssetBundleWorker::OnDestroy() {
    mThreads = nullptr;
    if (mInstance == this) mInstance = nullptr;
}

RequestPtr AssetBundleWorker::FindRequest(const Vlk3AssetInfo& assetInfo) {
    if (!mInstance) return nullptr;
    const auto active = mInstance->mActiveRequests.find(&assetInfo);
    return active == mInstance->mActiveRequests.end() ? nullptr : active->second;
}

RequestPtr AssetBundleWorker::StartLoad(Vlk3AssetInfo& assetInfo) {
    if (AssetBundleManager::forceSync) ++AssetBundleManager::forceSyncCount;
    ++AssetBundleManager::loadCount;
    if (assetInfo.sourceType == SourceType::Package) return StartPackageLoad(assetInfo);
    return Post(BundleRequest::Get(assetInfo));
}

RequestPtr AssetBundleWorker::StartPackageLoad(Vlk3AssetInfo& assetInfo) {
    const Catalogue& catalogue = Catalogue::Get();
    if (assetInfo.fileType == Vlk3FileType::Raw || assetInfo.fileType == Vlk3FileType::Texture2D) {
        const std::shared_ptr<DataRequest> request = DataRequest::Get(assetInfo);
        request->package = &catalogue.PackageOf(assetInfo);
        request->fileIndex = assetInfo.fileData;
        mActiveRequests[&assetInfo] = request;
        EngineState<Reading>().repeatable ? mThreads->Read(request) : mThreads->Post(request);
        return request;
    }
    if (assetInfo.fileType == Vlk3FileType::AssetBundle && catalogue.StoredBundlePosition(assetInfo)) {
        return Post(BundleRequest::Get(assetInfo));
    }
    return RequestDone::New(assetInfo, nullptr);
}

RequestPtr AssetBundleWorker::Post(std::shared_ptr<BundleRequest> request) {
    mActiveRequests[request->assetInfo] = request;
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
    for (int budget = GameGlobal::IsAppStarted ? READS : START_UP_READS; budget > 0; --budget) {
        const std::shared_ptr<DataRequest> request = mThreads->TakeRead();
        if (!request) return;
        mActiveRequests.erase(request->assetInfo);
        try {
            request->OnMain();
        } catch (const std::exception& failure) {
            FWDebugUtil::LogError(failure.what());
        }
    }
}

void AssetBundleWorker::DoUpdateRequests() {
    if (IsUnloadPending() && mActiveRequests.empty()) {
        FWDebugUtil::Log("Resources.UnloadUnusedAssets, wait");
        Assets::UnloadUnused();
        EngineState<UnusedAssets>().unloadPosted = false;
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
    if (info.failed()) return RequestDone::New(info, nullptr);
    if (const Ref<Object> held = info.heldAsset()) return RequestDone::New(info, held);
    if (const RequestPtr active = AssetBundleWorker::FindRequest(info)) {
        active->AddRef();
        return active;
    }
    return AssetBundleWorker::mInstance->StartLoad(info);
}

RequestPtr AssetBundleManager::LoadAsyncBoost(std::string_view file) {
    const RequestPtr request = LoadAsync(file);
    if (const auto bundleRequest = std::dynamic_pointer_cast<BundleRequest>(request)) {
        AssetBundleWorker::mInstance->mBundleRequests->Boost(bundleRequest);
    }
    return request;
}

bool AssetBundleManager::CheckAsyncRequest(std::string_view uri) {
    return Exists(uri) && AssetBundleWorker::FindRequest(GetAssetInfo(uri));
}

void AssetBundleManager::UnloadUnusedAssets() {
    EngineState<UnusedAssets>().unloadPosted = true;
    FWDebugUtil::LogNote("[AssetBundleManager]UnloadUnusedAssets post");
}

bool AssetBundleManager::unloadUnusedAssetsPosted() {
    return EngineState<UnusedAssets>().unloadPosted;
}

}  // namespace Ostrel

REGISTER_TYPE(Ostrel::AssetBundleWorker, Component, "Ostrel.AssetBundleWorker") {}
