/*
 * Moves bundle requests through two lists. UpdateBundleRequest advances those in bundleRequests
 * until they are delivered; one that refers to other assets then moves to assetRefRequests, and
 * any other completes at once. UpdateAssetRefRequest completes a waiting request when all its
 * references are done. Until completion a request stays in the worker's activeRequests, so that
 * later loads can join it.
 */
#include "assets/loading/bundle_request_queue.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "assets/loading/asset_bundle_worker.h"
#include "assets/loading/asset_refs.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"

namespace Ostrel {
namespace {

// What one frame may do, so that loading never stalls the game.
constexpr std::size_t START_UP_BUDGET = 100;
// Counts calls of Advance, whether or not they deliver.
constexpr std::size_t PASS_BUDGET = 10;
constexpr std::size_t ASSET_REF_BUDGET = 2;
constexpr std::size_t CROWDED_ASSET_REF_BUDGET = 5;
constexpr std::size_t ASSET_REF_CROWD = 20;

std::vector<std::string> ReferencesOf(Vlk3AssetInfo& info, Ref<Object> loaded) {
    std::vector<std::string> names;
    if (!loaded || loaded.As<RawAsset>()) return names;
    info.VerifyLoadType(loaded);

    if (const auto material = loaded.As<MaterialRef>(); material && info.assetType == LoadType::MaterialRef) {
        if (!material->mMaterial) {
            // "Rock.asset" gives "Rock.mat".
            std::string name = fmt::to_string(fmt::join(SplitText(info.name, ".asset"), ".mat"));
            // A name without that extension would wait for itself.
            if (name != info.name) names.push_back(std::move(name));
        }
        for (const auto& texture : material->mTextures) names.push_back(texture.mValue);
    } else if (const auto prefab = PrefabRef::Of(loaded); prefab && info.assetType == LoadType::PrefabRef) {
        for (const auto& record : prefab->objData) names.push_back(record.fullName());
    }
    return names;
}

}  // namespace

void BundleRequestQueue::Boost(const Job& request) {
    // A delivered request has already been through PostProcessBundleRequest; a second pass would
    // queue its references twice.
    if (request->isDelivered()) return;
    request->LoadRequestSync("LoadAsyncBoost: LoadSync");
    std::erase(bundleRequests, request);
    PostProcessBundleRequest(request);
}

void BundleRequestQueue::Update() {
    UpdateBundleRequest();
    // Runs second, so that references delivered just now can release their waiting template in the
    // same frame.
    UpdateAssetRefRequest();
}

void BundleRequestQueue::Reset() {
    for (const Job& request : bundleRequests) request->Abandon(true);
    bundleRequests.clear();
    assetRefRequests.clear();
}

void BundleRequestQueue::UpdateBundleRequest() {
    const std::size_t budget = AssetBundleManager::anyLoading() ? START_UP_BUDGET : PASS_BUDGET;
    for (std::size_t pass = 0, index = 0; pass < budget && index < bundleRequests.size(); ++pass) {
        // A copy, not a reference: the erase below removes the element, and post-processing can
        // append to the vector through LoadAsync.
        const Job request = bundleRequests[index];
        request->Advance();
        if (!request->isDelivered()) {
            // Only an undelivered request moves the index on; after an erase the next one has slid
            // into this place.
            ++index;
            continue;
        }
        ++AssetBundleManager::loadCount;
        std::erase(bundleRequests, request);
        PostProcessBundleRequest(request);
    }
}

void BundleRequestQueue::PostProcessBundleRequest(const Job& request) {
    if (!AddAssetRefRequest(request)) Complete(request);
}

bool BundleRequestQueue::AddAssetRefRequest(const Job& request) {
    std::vector<RequestPtr> references;
    for (const std::string& name : ReferencesOf(*request->assetInfo, request->data())) {
        // Each name takes its own reference, even when it joins a running request. A texture named
        // twice is counted twice and released twice.
        references.push_back(AssetBundleManager::LoadAsync(name));
    }
    if (references.empty()) return false;
    assetRefRequests.push_back({request, std::move(references)});
    return true;
}

void BundleRequestQueue::Complete(const Job& request) {
    // Erased before Commit, so that an exception there cannot leave a finished request to be
    // joined.
    mWorker.activeRequests.erase(request->assetInfo);
    request->Commit();
}

void BundleRequestQueue::UpdateAssetRefRequest() {
    std::size_t finished = 0;
    for (std::size_t index = 0; index < assetRefRequests.size();) {
        if (!std::ranges::all_of(assetRefRequests[index].requests, &Request::isDone)) {
            ++index;
            continue;
        }
        // Moved out first, since Complete may start loads that grow the vector.
        const PrefabRefRequest record = std::move(assetRefRequests[index]);
        assetRefRequests.erase(assetRefRequests.begin() + static_cast<std::ptrdiff_t>(index));
        try {
            Complete(record.source);
        } catch (const std::exception& failure) {
            FWDebugUtil::LogError("PrefabRef error : {0}", failure.what());
        }
        // Released only after Complete, also when that threw, so the references last while the
        // source is being committed.
        for (const RequestPtr& reference : record.requests) reference->Release();
        if (++finished >= AssetRefBudget()) return;
    }
}

// Asked again after each completion, with the shorter list. From 23 waiting, all ready and none
// added, the third completion leaves 20, the budget drops from 5 to 2, and the frame ends with 3
// done.
std::size_t BundleRequestQueue::AssetRefBudget() const {
    if (AssetBundleManager::anyLoading()) return START_UP_BUDGET;
    return assetRefRequests.size() > ASSET_REF_CROWD ? CROWDED_ASSET_REF_BUDGET : ASSET_REF_BUDGET;
}

}  // namespace Ostrel
