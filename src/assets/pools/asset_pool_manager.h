// The owner of the asset pools. It completes their asynchronous loads and looks for idle entries.
#pragma once

#include <memory>
#include <vector>

#include "assets/pools/texture_pool.h"

class AssetPoolManager final : public Component {
public:
    // Does nothing when the manager exists.
    static void Init();
    // Every pool but that of the templates lets go of its assets.
    static void Clear();
    // Every pool forgets its entries, the failed ones too.
    static void Reset();

    // Null before Init.
    static AssetPool* matsPool() { return mInstance ? &mInstance->mPools->mMatsPool : nullptr; }
    static AssetPool* soundsPool() { return mInstance ? &mInstance->mPools->mSoundsPool : nullptr; }
    static AssetPool_Texture* texturesPool() { return mInstance ? &mInstance->mPools->mTexturesPool : nullptr; }

private:
    friend AssetPool::Cache;

    struct Pools {
        explicit Pools(Ref<Transform> owner);
        std::array<AssetPool*, 4> all() { return {&mPrefabPool, &mMatsPool, &mSoundsPool, &mTexturesPool}; }

        AssetPool mPrefabPool;
        AssetPool mMatsPool;
        AssetPool mSoundsPool;
        AssetPool_Texture mTexturesPool;
    };
    struct CacheRequest {
        AssetPool::CachePtr cache;
        Ostrel::RequestPtr request;
    };

    void Update() override;
    void ResetResource();
    Routine CheckIdle();
    Routine CheckTexture();

    static inline Ref<AssetPoolManager> mInstance;
    std::optional<Pools> mPools;
    std::vector<CacheRequest> requests;
};
