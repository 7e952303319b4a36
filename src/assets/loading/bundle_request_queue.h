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

    void Post(Job request) { mLoading.push_back(std::move(request)); }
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

    void UpdateBundleRequests();
    void UpdateAssetRefRequests();
    std::size_t AssetRefBudget() const;
    void PostProcess(const Job& request);
    void Complete(const Job& request);

    AssetBundleWorker& mWorker;
    std::vector<Job> mLoading;
    std::vector<PrefabRefRequest> mWaiting;
};

}  // namespace Ostrel
