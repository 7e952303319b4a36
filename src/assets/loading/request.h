// The handle of an asynchronous load.
//
//     const auto request = AssetBundleManager::LoadAsync(name);
//     co_await request;                      // or poll isDone()
//     const Hold<Object> asset = request->asset();
//     request->Release();
#pragma once

#include <memory>

#include "assets/catalogue/asset_info.h"
#include "assets/loading/raw_asset.h"
#include "platform/engine/core/routine.h"

namespace Ostrel {

// Every load hands its caller one reference. The last Release of a finished request clears it for reuse,
// so read the result first. A request that is released early, or never, still completes and is then dropped.
class Request : public std::enable_shared_from_this<Request> {
public:
    virtual ~Request() = default;

    bool isDone() const { return mIsDone; }
    // Whatever was loaded; nothing after a failure.
    Ref<Object> data() const { return mData; }
    // The same, but nothing for a raw file.
    Ref<Object> asset() const { return rawAsset() ? nullptr : data(); }
    Ref<RawAsset> rawAsset() const { return mData.As<RawAsset>(); }

    void AddRef() { ++RefCount; }
    void Release();
    void Clear();

    // The catalogue entry being loaded; null once the request is cleared.
    Vlk3AssetInfo* assetInfo = nullptr;
    int RefCount = 0;

protected:
    // Clears the request and gives it back to the idle ones of its kind.
    virtual void OnDispose() = 0;

    Hold<Object> mData;
    bool mIsDone = false;
};

using RequestPtr = std::shared_ptr<Request>;

inline auto operator co_await(RequestPtr request) {
    return WaitUntil{[request = std::move(request)] { return !request || request->isDone(); }};
}

}  // namespace Ostrel
