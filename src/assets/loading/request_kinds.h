// The kinds of request, each with a stack of idle ones.
#pragma once

#include "assets/loading/request.h"
#include "foundation/containers/cache_list.h"
#include "platform/engine/assets/asset_bundle.h"

namespace Ostrel {

template <class Kind>
struct RequestCache {
    static inline CacheList<Kind> cache;
};

// With one reference.
template <class Kind>
std::shared_ptr<Kind> GetRequest(Vlk3AssetInfo& assetInfo) {
    std::shared_ptr<Kind> request = RequestCache<Kind>::cache.Get();
    request->assetInfo = &assetInfo;
    request->RefCount = 1;
    return request;
}

template <class Kind>
void PutRequest(Kind& request) {
    request.Clear();
    RequestCache<Kind>::cache.Put(std::static_pointer_cast<Kind>(request.shared_from_this()));
}

// For an entry that answers at once.
class RequestDone final : public Request {
public:
    static RequestPtr New(Vlk3AssetInfo& info, Hold<Object> dataObj);

private:
    void OnDispose() override { PutRequest(*this); }
};

// For a stored file of a pack, which a loader thread reads.
class DataRequest : public Request {
public:
    // On a loader thread, which changes nothing else of the request.
    void OnWork();
    // On the main thread once the file is read: makes the asset and commits it.
    void Complete();

private:
    // Makes the asset of a file that could be read.
    virtual Hold<Object> OnMain(RawData file) const = 0;

    RawData mFile;
};

class RawAsset_Request final : public DataRequest {
    Hold<Object> OnMain(RawData file) const override;
    void OnDispose() override { PutRequest(*this); }
};

class Texture2D_Request final : public DataRequest {
    Hold<Object> OnMain(RawData file) const override;
    void OnDispose() override { PutRequest(*this); }
};

// For whatever the engine loads: a built-in resource, an asset of a catalogued bundle, a bundle stored in a pack.
class BundleRequest final : public Request {
public:
    // Each source has a state in which it waits for its turn, and those in which the engine works.
    // None means that the engine has delivered, be it nothing.
    enum class State : std::uint8_t {
        None,
        ResourcesWait,
        ResourcesLoad,
        BundleWait,
        BundleCreate,
        BundleLoad,
        AssetFileWait,
        AssetFileLoad,
    };

    static std::shared_ptr<BundleRequest> GetBundleRequest(Vlk3AssetInfo& info, State first);

    bool isDelivered() const { return state == State::None; }
    // Takes one step.
    void Advance();
    // Loads on the spot instead; `opName` is for the timing note.
    void LoadRequestSync(std::string_view opName);
    // Makes the request done. If the commit throws, the request keeps what was delivered.
    void Commit();
    // Closes a stored bundle that is still open.
    void Abandon(bool destroyLoadedObjects);

private:
    void Start(std::string_view opName, std::string_view forcedOpName, void (BundleRequest::*begin)());
    void LoadResourceAsync();
    void LoadAssetFileAsync();
    void LoadAssetBundleInPkgAsync();
    void LoadAllAssetsAsync();
    void LoadAsset(Hold<Object> asset);
    void OnDispose() override { PutRequest(*this); }

    State state = State::None;
    std::shared_ptr<AssetBundleCreateRequest> bundleReq;
    std::shared_ptr<AssetRequest> assetReq;
};

}  // namespace Ostrel
