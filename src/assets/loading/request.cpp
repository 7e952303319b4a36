#include "assets/loading/request.h"

#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/load_timer.h"
#include "assets/loading/request_kinds.h"
#include "platform/engine/assets/texture.h"

namespace Ostrel {
namespace {

struct StepNames {
    std::string_view usual;
    std::string_view forced;
};

StepNames FirstStepOf(SourceType source) {
    switch (source) {
        case SourceType::Resources:
            return {"BundleRequest.State.ResourcesWait", "[Boost sync]BundleRequest.State.ResourcesWait"};
        case SourceType::AssetBundle:
            return {"BundleRequest.State.AssetWait", "[Boost sync]BundleRequest.State.AssetWait"};
        case SourceType::Package: break;
    }
    return {"BundleRequest.State.BundleWait", "[Boost sync]BundleRequest.State.BundleWait"};
}

}  // namespace

void Request::Release() {
    if (--RefCount <= 0 && mIsDone) OnDispose();
}

void Request::Clear() {
    assetInfo = nullptr;
    RefCount = 0;
    mData = nullptr;
    mIsDone = false;
}

RequestPtr RequestDone::New(Vlk3AssetInfo& info, Hold<Object> result) {
    const std::shared_ptr<RequestDone> request = Get(info);
    request->Finish(std::move(result));
    return request;
}

void DataRequest::OnWork() {
    mFile = AssetBundleManager::ReadPkgFile(*package, fileIndex);
}

void DataRequest::OnMain() {
    const LoadTimer timer = LoadTimer::Request("OnMain", assetInfo->name);
    RawData file = std::exchange(mFile, {});
    mIsDone = true;
    if (assetInfo->fileType == Vlk3FileType::Texture2D) {
        mData = AssetBundleManager::LoadTexture(assetInfo->name, file.bytes());
    } else if (file.valid()) {
        mData = Assets::Create<RawAsset>(assetInfo->name, std::move(file));
    }
    mData = assetInfo->Commit(mData);
}

bool BundleRequest::Advance() {
    if (mAssetReq) {
        if (!mAssetReq->isDone()) return false;
        LoadAsset(mAssetReq->asset());
        return true;
    }
    if (!mBundleReq) return Start();
    if (!mBundleReq->isDone()) return false;
    if (!mBundleReq->assetBundle()) {
        LoadAsset(nullptr);
        return true;
    }
    const LoadTimer timer = LoadTimer::Request("BundleRequest.State.BundleCreate", assetInfo->name);
    mAssetReq = mBundleReq->assetBundle()->LoadAllAssetsAsync();
    return false;
}

bool BundleRequest::Start() {
    const StepNames step = FirstStepOf(assetInfo->sourceType);
    if (AssetBundleManager::forceSync) {
        LoadNow(step.forced);
        return true;
    }
    const LoadTimer timer = LoadTimer::Request(step.usual, assetInfo->name);
    Catalogue& catalogue = Catalogue::Get();
    if (assetInfo->sourceType == SourceType::Resources) {
        mAssetReq = Resources::LoadAsync(assetInfo->name);
    } else if (assetInfo->sourceType == SourceType::AssetBundle) {
        mAssetReq = catalogue.BundleOf(*assetInfo).LoadAssetAsync(catalogue.BundlePathOf(*assetInfo));
    } else if (const auto position = catalogue.StoredBundlePosition(*assetInfo)) {
        mBundleReq = AssetBundle::LoadFromFileAsync(catalogue.PackageOf(*assetInfo).fileUri, *position);
        catalogue.assetBundlesLoaded.insert(assetInfo);
    }
    return !mAssetReq && !mBundleReq;
}

void BundleRequest::LoadNow(std::string_view step) {
    const LoadTimer timer = LoadTimer::Request(step, assetInfo->name);
    LoadAsset(Catalogue::Get().LoadSync(*assetInfo));
}

void BundleRequest::LoadAsset(Hold<Object> asset) {
    Abandon(false);
    if (const auto text = asset.As<TextAsset>())
        asset = Assets::Create<RawAsset>(assetInfo->name, RawData(text->bytes()));
    mData = std::move(asset);
}

void BundleRequest::Commit() {
    mIsDone = true;
    mData = assetInfo->Commit(mData);
}

void BundleRequest::Abandon(bool destroyLoadedObjects) {
    mAssetReq = nullptr;
    const auto opening = std::exchange(mBundleReq, nullptr);
    if (!opening) return;
    if (opening->assetBundle()) opening->assetBundle()->Unload(destroyLoadedObjects);
    Catalogue::Get().assetBundlesLoaded.erase(assetInfo);
}

}  // namespace Ostrel
