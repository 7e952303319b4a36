// The asset manager's worker: two threads that read files out of packs, and the per-frame step that completes
// all asynchronous loads on the main thread.
#pragma once

#include <memory>
#include <unordered_map>

#include "assets/loading/request.h"
#include "foundation/services.h"

namespace Ostrel {

class BundleRequest;
class BundleRequestQueue;
class DataRequest;
class LoaderThreads;

class AssetBundleWorker final : public Component, public PendingUnload {
public:
    AssetBundleWorker();
    ~AssetBundleWorker() override;

    // After AssetBundleManager::Init. Does nothing when the worker exists; the three below do nothing until then.
    static void Init();
    // Lets the second thread take work, or parks it.
    static void EnableWork2(bool enabled);
    // Reads up to that many waiting files on the calling thread, then completes what has been read.
    static void Flush(int count);
    // Drops all queued and active requests, which never complete, and starts the threads anew.
    static void Reset();
    // Until the engine ends, files are read on the main thread, so that a load always takes the same number of frames.
    static void MakeRepeatable();

    bool IsUnloadPending() const override;
    int ActiveRequestCount() const override { return static_cast<int>(activeRequests.size()); }

private:
    friend class AssetBundleManager;
    friend BundleRequestQueue;

    static RequestPtr FindRequest(const Vlk3AssetInfo& assetInfo);
    RequestPtr DoLoadAsync(Vlk3AssetInfo& assetInfo);
    RequestPtr LoadPackageAsync(Vlk3AssetInfo& assetInfo);
    RequestPtr PostDataRequest(std::shared_ptr<DataRequest> request);
    RequestPtr PostBundleRequest(std::shared_ptr<BundleRequest> request);
    void StartThread();
    void StopThread();
    void ResetResource();

    Routine WorkUpdateProc();
    void DoUpdateMain();
    void DoUpdateRequests();
    void OnDestroy() override;

    static inline Ref<AssetBundleWorker> mInstance;
    // Every further load of one of these entries joins its request.
    std::unordered_map<const Vlk3AssetInfo*, RequestPtr> activeRequests;
    std::unique_ptr<BundleRequestQueue> mBundleRequests;
    std::unique_ptr<LoaderThreads> mThreads;
};

}  // namespace Ostrel
