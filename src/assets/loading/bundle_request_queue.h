// The requests that the engine serves, from their start through the wait for the assets that they refer to.
#pragma once

#include <memory>
#include <vector>

#include "assets/loading/request_kinds.h"

namespace Ostrel {

class AssetBundleWorker;

class BundleRequestQueue {
public:
    using Job = std::shared_ptr<BundleRequest>;

    explicit BundleRequestQueue(AssetBundleWorker& worker) : mWorker(worker) {}

    void Post(Job request) { bundleRequests.push_back(std::move(request)); }
    // Loads it now, unless it is loaded already and only waits for its references.
    void Boost(const Job& request);
    // Does one frame's share of the work.
    void Update();
    // Drops every request without completing it.
    void Reset();

private:
    // A loaded template or material that waits for the assets that it refers to.
    struct PrefabRefRequest {
        Job source;
        std::vector<RequestPtr> requests;
    };

    void UpdateBundleRequest();
    void UpdateAssetRefRequest();
    std::size_t AssetRefBudget() const;
    void PostProcessBundleRequest(const Job& request);
    // False when it refers to nothing.
    bool AddAssetRefRequest(const Job& request);
    void Complete(const Job& request);

    AssetBundleWorker& mWorker;
    std::vector<Job> bundleRequests;
    std::vector<PrefabRefRequest> assetRefRequests;
};

}  // namespace Ostrel
