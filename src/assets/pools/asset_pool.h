// Keeps assets by name for callers that ask for them often, and lets go of those unused for two minutes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/loading/request.h"
#include "foundation/containers/text_map.h"
#include "platform/engine/core/types.h"
#include "platform/engine/scene.h"

// Names are case-sensitive here. One that failed stays failed until the pool is reset.
class AssetPool {
public:
    enum class CacheState { None, Fail, Done, Async };

    // Shared by all who asked for its name; they keep it and poll it.
    class Cache : public std::enable_shared_from_this<Cache> {
    public:
        Cache(std::string_view uri, const TypeInfo& assetType) : fileUri(uri), mAssetType(&assetType) {}

        CacheState state() const { return mState; }
        bool isFail() const { return mState == CacheState::Fail; }
        Ref<Object> asset() const { return mAsset; }

        // Both count as a use and are false for a failed name. Load does not wait for a load that is under way.
        bool Load();
        bool LoadAsync();

    private:
        friend AssetPool;
        friend class AssetPoolManager;

        bool LoadCacheAsset();
        // Nothing, or an asset of another type, fails the entry.
        bool Commit(Ref<Object> asset);
        void Drop();

        std::string fileUri;
        const TypeInfo* mAssetType;
        Hold<Object> mAsset;
        std::int32_t tick = 0;
        CacheState mState = CacheState::None;
    };
    using CachePtr = std::shared_ptr<Cache>;

    // Holds assets of that type only. An object named for the type marks the pool under `owner`.
    AssetPool(const TypeInfo& assetType, Ref<Transform> owner);

    // Both give null for a failed name.
    CachePtr Load(std::string_view uri);
    CachePtr LoadAsync(std::string_view uri);

    // Lets go of the loaded assets.
    void Clear();
    // Forgets every entry.
    void Mgr_Reset();
    // Looks at a few entries from the index on and changes at most one. Gives where to go on; nothing at the end.
    std::optional<std::size_t> Mgr_CheckIdle(std::size_t index);

private:
    CachePtr Find(std::string_view uri);
    CachePtr NewCache(std::string_view uri);

    const TypeInfo* assetType;
    Ref<Transform> poolRoot;
    TextMap<CachePtr> cacheDict;
    std::vector<CachePtr> cacheList;
};
