// The kinds of request, each with a stack of idle ones.
#pragma once

#include "assets/loading/request.h"
#include "foundation/containers/cache_list.h"
#include "platform/engine/assets/asset_bundle.h"

namespace Ostrel {

template <class Kind>
class RecycledRequest : public Request {
public:
    // With one reference.
    static std::shared_ptr<Kind> Get(Vlk3AssetInfo& info) {
        std::shared_ptr<Kind> request = sIdle.Get();
        request->assetInfo = &info;
        request->RefCount = 1;
        return request;
    }

    void Finish(Hold<Object> result) {
        mData = std::move(result);
        mIsDone = true;
    }

private:
    void OnDispose() final {
        Clear();
        sIdle.Put(std::static_pointer_cast<Kind>(shared_from_this()));
    }

    static inline CacheList<Kind> sIdle;
};

// For an entry that answers at once.
class RequestDone final : public RecycledRequest<RequestDone> {
public:
    static RequestPtr New(Vlk3AssetInfo& info, Hold<Object> result);
};

// For a raw file or a raw texture of a pack, which a loader thread reads.
class DataRequest final : public RecycledRequest<DataRequest> {
public:
    // On a loader thread, which touches nothing else of the request.
    void OnWork();
    // On the main thread once the file is read: makes the asset and commits it.
    void OnMain();

    const PackageInfo* package = nullptr;
    std::int32_t fileIndex = 0;

private:
    RawData mFile;
};

// For whatever the engine loads: a built-in resource, an asset of a catalogued bundle, a bundle stored in a pack.
class BundleRequest final : public RecycledRequest<BundleRequest> {
public:
    // Takes one step. True once the engine has delivered, be it nothing.
    bool Advance();
    // Loads on the spot instead; `step` is for the timing note.
    void LoadNow(std::string_view step);
    // What the engine delivered, until it is committed.
    Ref<Object> loaded() const { return mData; }
    // Makes the request done. If the commit throws, the request keeps what was loaded.
    void Commit();
    // Closes a stored bundle that is still open.
    void Abandon(bool destroyLoadedObjects);

private:
    bool Start();
    void LoadAsset(Hold<Object> asset);

    std::shared_ptr<AssetBundleCreateRequest> mBundleReq;
    std::shared_ptr<AssetRequest> mAssetReq;
};

}  // namespace Ostrel
