/*
 * Carries asynchronous loads from a catalogue entry to a committed asset. A DataRequest reads its
 * file in OnWork and makes the asset in Complete; a BundleRequest is moved on by Advance until it
 * is delivered, and Commit then makes it done. Waiting callers poll mIsDone, and the last Release
 * of a done request returns it for reuse. RequestDone starts out finished.
 */
#include "assets/loading/request.h"

#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/load_timer.h"
#include "assets/loading/request_kinds.h"
#include "platform/engine/assets/texture.h"

namespace Ostrel {

void Request::Release() {
    // After GetRequest and one AddRef the count is 2: the first Release leaves 1 and the result,
    // the second disposes the request. The caller must not use it afterwards, since it may already
    // serve another load.
    if (--RefCount <= 0 && mIsDone) OnDispose();
}

// GetRequest sets only the entry and the count, so a leftover mIsDone would make the next load
// look finished.
void Request::Clear() {
    assetInfo = nullptr;
    RefCount = 0;
    mData = nullptr;
    mIsDone = false;
}

RequestPtr RequestDone::New(Vlk3AssetInfo& info, Hold<Object> dataObj) {
    const auto request = GetRequest<RequestDone>(info);
    request->mData = std::move(dataObj);
    request->mIsDone = true;
    return request;
}

void DataRequest::OnWork() {
    mFile = AssetBundleManager::LoadPackageRaw(*assetInfo);
}

void DataRequest::Complete() {
    const LoadTimer timer = LoadTimer::Request("OnMain", assetInfo->name);
    // Takes the bytes out of the request, since Clear does not touch mFile.
    RawData file = std::exchange(mFile, {});
    // Set before the asset is made, so that an exception from OnMain or the commit does not leave
    // a caller waiting forever.
    mIsDone = true;
    if (file.valid()) mData = OnMain(std::move(file));
    // Runs for an unreadable file as well, with null as the result.
    mData = assetInfo->Commit(mData);
}

Hold<Object> RawAsset_Request::OnMain(RawData file) const {
    return Assets::Create<RawAsset>(assetInfo->name, std::move(file));
}

Hold<Object> Texture2D_Request::OnMain(RawData file) const {
    return AssetBundleManager::LoadTexture(assetInfo->name, file.bytes());
}

std::shared_ptr<BundleRequest> BundleRequest::GetBundleRequest(Vlk3AssetInfo& info, State first) {
    const auto request = GetRequest<BundleRequest>(info);
    request->state = first;
    return request;
}

// A built-in resource goes through ResourcesWait, ResourcesLoad and None; a stored bundle through
// BundleWait, BundleCreate, BundleLoad and None. While the engine is still busy the state stays,
// and the caller has to call again.
void BundleRequest::Advance() {
    switch (state) {
        case State::ResourcesWait:
            Start("BundleRequest.State.ResourcesWait", "[Boost sync]BundleRequest.State.ResourcesWait",
                  &BundleRequest::LoadResourceAsync);
            break;
        case State::AssetFileWait:
            Start("BundleRequest.State.AssetWait", "[Boost sync]BundleRequest.State.AssetWait",
                  &BundleRequest::LoadAssetFileAsync);
            break;
        case State::BundleWait:
            Start("BundleRequest.State.BundleWait", "[Boost sync]BundleRequest.State.BundleWait",
                  &BundleRequest::LoadAssetBundleInPkgAsync);
            break;
        case State::BundleCreate:
            if (bundleReq->isDone()) LoadAllAssetsAsync();
            break;
        case State::ResourcesLoad:
        case State::AssetFileLoad:
        case State::BundleLoad:
            if (assetReq->isDone()) LoadAsset(assetReq->asset());
            break;
        case State::None: break;
    }
}

void BundleRequest::Start(std::string_view opName, std::string_view forcedOpName, void (BundleRequest::*begin)()) {
    // Skips the remaining states: the synchronous load ends in LoadAsset, which sets None.
    if (AssetBundleManager::forceSync) return LoadRequestSync(forcedOpName);
    const LoadTimer timer = LoadTimer::Request(opName, assetInfo->name);
    (this->*begin)();
}

void BundleRequest::LoadResourceAsync() {
    assetReq = Resources::LoadAsync(assetInfo->name);
    state = State::ResourcesLoad;
}

void BundleRequest::LoadAssetFileAsync() {
    const Catalogue& catalogue = Catalogue::Get();
    assetReq = catalogue.BundleOf(*assetInfo).LoadAssetAsync(catalogue.BundlePathOf(*assetInfo));
    state = State::AssetFileLoad;
}

void BundleRequest::LoadAssetBundleInPkgAsync() {
    Catalogue& catalogue = Catalogue::Get();
    const auto position = catalogue.StoredBundlePosition(*assetInfo);
    // Delivers nothing instead of staying in BundleWait, where each Advance would try again.
    if (!position) return LoadAsset(nullptr);
    bundleReq = AssetBundle::LoadFromFileAsync(catalogue.PackageOf(*assetInfo).fileUri, *position);
    // Paired with OnAssetBundleUnload in Abandon, which reports only if bundleReq is set.
    catalogue.OnAssetBundleLoad(*assetInfo);
    state = State::BundleCreate;
}

void BundleRequest::LoadAllAssetsAsync() {
    if (!bundleReq->assetBundle()) return LoadAsset(nullptr);
    const LoadTimer timer = LoadTimer::Request("BundleRequest.State.BundleCreate", assetInfo->name);
    assetReq = bundleReq->assetBundle()->LoadAllAssetsAsync();
    state = State::BundleLoad;
}

void BundleRequest::LoadRequestSync(std::string_view opName) {
    const LoadTimer timer = LoadTimer::Request(opName, assetInfo->name);
    LoadAsset(Catalogue::Get().LoadSync(*assetInfo));
}

void BundleRequest::LoadAsset(Hold<Object> asset) {
    // Closes the bundle but keeps its loaded objects, as the asset being delivered may be one of
    // them. The by-value parameter holds the asset while assetReq is let go.
    Abandon(false);
    if (const auto text = asset.As<TextAsset>()) {
        asset = Assets::Create<RawAsset>(assetInfo->name, RawData(text->bytes()));
    }
    mData = std::move(asset);
}

void BundleRequest::Commit() {
    mIsDone = true;
    mData = assetInfo->Commit(mData);
}

void BundleRequest::Abandon(bool destroyLoadedObjects) {
    state = State::None;
    assetReq = nullptr;
    // Emptying the member first makes a repeated call harmless: the unload is reported once for
    // each opening.
    const auto opening = std::exchange(bundleReq, nullptr);
    if (!opening) return;
    if (opening->assetBundle()) opening->assetBundle()->Unload(destroyLoadedObjects);
    Catalogue::Get().OnAssetBundleUnload(*assetInfo);
}

}  // namespace Ostrel
