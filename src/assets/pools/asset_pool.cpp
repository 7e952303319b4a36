/*
 * Keeps one shared entry per name and moves it between None, Async, Done and Fail. Load and
 * LoadAsync find or create the entry, and Cache::Commit settles every result and notes the time.
 * Unfinished loads wait in the requests of AssetPoolManager, which commits them later.
 */
#include "assets/pools/asset_pool.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pools/asset_pool_manager.h"
#include "foundation/log/debug_util.h"

using Ostrel::AssetBundleManager;

namespace {

// In milliseconds.
constexpr int life = 120'000;
// A step from index 0 looks at entries 0 to 20 and returns 21.
constexpr std::size_t ENTRIES_PER_IDLE_STEP = 21;

}  // namespace

bool AssetPool::Cache::Load() {
    if (isFail()) return false;
    // Committing a held asset again renews its tick, which keeps the entry from counting as idle.
    return mAsset ? Commit(mAsset) : LoadCacheAsset();
}

bool AssetPool::Cache::LoadCacheAsset() {
    if (Commit(AssetBundleManager::Load(fileUri))) return true;
    FWDebugUtil::LogError("[AssetPool] failed load asset {0}", fileUri);
    return false;
}

bool AssetPool::Cache::LoadAsync() {
    // A load under way gives true without a second request; a failed name gives false.
    if (mState == CacheState::Async || isFail()) return !isFail();
    if (mAsset) return Commit(mAsset);
    Ostrel::RequestPtr request = AssetBundleManager::LoadAsync(fileUri);
    if (request->isDone()) return Commit(request->asset());
    // Needs AssetPoolManager::Init to have run. The shared pointer keeps the entry alive until its
    // request is done.
    AssetPoolManager::mInstance->requests.push_back({shared_from_this(), std::move(request)});
    mState = CacheState::Async;
    return true;
}

bool AssetPool::Cache::Commit(Ref<Object> asset) {
    mAsset = asset && mAssetType->IsInstance(*asset) ? asset : nullptr;
    mState = mAsset ? CacheState::Done : CacheState::Fail;
    tick = Clock::TickCount();
    return !isFail();
}

// Goes back to None, not Fail, so the next Load fetches the asset again.
void AssetPool::Cache::Drop() {
    mAsset = nullptr;
    mState = CacheState::None;
}

namespace {

std::string ShortName(const TypeInfo& type) {
    const std::string& name = type.name();
    // "Ostrel.RawAsset" gives "RawAsset". Without a dot, npos + 1 wraps to 0 and the whole name is
    // kept.
    return name.substr(name.rfind('.') + 1);
}

}  // namespace

AssetPool::AssetPool(const TypeInfo& assetType, Ref<Transform> owner)
    : assetType(&assetType), poolRoot(GameObject::Create(ShortName(assetType), owner)->transform()) {}

AssetPool::CachePtr AssetPool::Find(std::string_view uri) {
    const auto known = cacheDict.find(uri);
    return known != cacheDict.end() ? known->second : NewCache(uri);
}

AssetPool::CachePtr AssetPool::NewCache(std::string_view uri) {
    const CachePtr cache = std::make_shared<Cache>(uri, *assetType);
    cacheDict.emplace(uri, cache);
    cacheList.push_back(cache);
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
    for (const CachePtr& cache : cacheList) {
        // Failed entries stay failed, and pending ones are left to their requests.
        if (cache->state() == CacheState::Done) cache->Drop();
    }
}

void AssetPool::Mgr_Reset() {
    cacheDict.clear();
    cacheList.clear();
    const Ref<Transform> former = poolRoot;
    // The new root is made first, because it takes its name and parent from the old one.
    poolRoot = GameObject::Create(former->name(), former->parent())->transform();
    DestroyImmediate(former->gameObject());
}

std::optional<std::size_t> AssetPool::Mgr_CheckIdle(std::size_t index) {
    for (const std::size_t end = index + ENTRIES_PER_IDLE_STEP; index < cacheList.size(); ++index) {
        if (index == end) return index;
        Cache& cache = *cacheList[index];
        if (cache.state() == CacheState::Done && Clock::TicksSince(cache.tick) > life) {
            cache.Drop();
            // A dropped entry keeps its place, so the walk goes on behind it.
            return index + 1;
        }
        if (cache.isFail()) {
            // Leaves only the list: cacheDict still has the entry, so the name stays failed. The
            // next entry moves to this index, which is therefore returned unchanged.
            cacheList.erase(cacheList.begin() + static_cast<std::ptrdiff_t>(index));
            return index;
        }
    }
    return std::nullopt;
}
