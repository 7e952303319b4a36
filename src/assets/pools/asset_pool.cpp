#include "assets/pools/asset_pool.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pools/asset_pool_manager.h"
#include "foundation/log/debug_util.h"

using Ostrel::AssetBundleManager;

namespace {

constexpr int LIFE_MS = 120'000;
constexpr std::size_t ENTRIES_PER_IDLE_STEP = 21;

}  // namespace

bool AssetPool::Cache::Load() {
    if (isFail()) return false;
    if (mAsset) return Commit(mAsset);
    const Hold<Object> loaded = AssetBundleManager::Load(mFileUri);
    if (Commit(loaded.As<Ostrel::RawAsset>() ? nullptr : loaded)) return true;
    FWDebugUtil::LogError("[AssetPool] failed load asset {0}", mFileUri);
    return false;
}

bool AssetPool::Cache::LoadAsync() {
    if (mState == CacheState::Async || isFail()) return !isFail();
    if (mAsset) return Commit(mAsset);
    Ostrel::RequestPtr request = AssetBundleManager::LoadAsync(mFileUri);
    if (request->isDone()) return Commit(request->asset());
    AssetPoolManager::mInstance->mRequests.push_back({shared_from_this(), std::move(request)});
    mState = CacheState::Async;
    return true;
}

bool AssetPool::Cache::Commit(Ref<Object> asset) {
    mAsset = asset;
    mState = asset ? CacheState::Done : CacheState::Fail;
    mTick = Clock::TickCount();
    return !isFail();
}

void AssetPool::Cache::Drop() {
    mAsset = nullptr;
    mState = CacheState::None;
}

AssetPool::AssetPool(std::string poolName, Ref<Transform> owner) {
    GameObject::Create(std::move(poolName), owner);
}

AssetPool::CachePtr AssetPool::Find(std::string_view uri) {
    if (const auto known = mCacheDict.find(uri); known != mCacheDict.end()) return known->second;
    const CachePtr cache = std::make_shared<Cache>(uri);
    mCacheDict.emplace(uri, cache);
    mCacheList.push_back(cache);
    return cache;
}

AssetPool::CachePtr AssetPool::Load(std::string_view uri) {
    const CachePtr cache = Find(uri);
    return cache->Load() ? cache : nullptr;
}

AssetPool::CachePtr AssetPool::LoadAsync(std::string_view uri) {
    const CachePtr cache = Find(uri);
    return cache->LoadAsync() ? cache : nullptr;
}

void AssetPool::Clear() {
    for (const CachePtr& cache : mCacheList) {
        if (cache->state() == CacheState::Done) cache->Drop();
    }
}

void AssetPool::Mgr_Reset() {
    mCacheDict.clear();
    mCacheList.clear();
}

std::optional<std::size_t> AssetPool::Mgr_CheckIdle(std::size_t index) {
    for (const std::size_t end = index + ENTRIES_PER_IDLE_STEP; index < mCacheList.size(); ++index) {
        if (index == end) return index;
        Cache& cache = *mCacheList[index];
        if (cache.state() == CacheState::Done && Clock::TicksSince(cache.mTick) > LIFE_MS) {
            cache.Drop();
            return index + 1;
        }
        if (cache.isFail()) {
            mCacheList.erase(mCacheList.begin() + static_cast<std::ptrdiff_t>(index));
            return index;
        }
    }
    return std::nullopt;
}
