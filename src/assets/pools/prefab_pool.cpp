#include "assets/pools/prefab_pool.h"

#include <ranges>

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"
#include "widgets/ui_panel.h"

namespace {

constexpr int ITEM_LIFE_MS = 30'000;
constexpr int TEMPLATE_LIFE_MS = 180'000;

}  // namespace

PrefabPool::PrefabPool(Ref<Transform> owner)
    : mSharedSection(GameObject::Create("ObjectsPool", owner)->AddComponent<UIPanel>()->transform()) {}

Ref<GameObject> PrefabPool::Spawn(std::string_view file, Ref<Transform> parent) {
    Cache& cache = FindCache(file);
    if (cache.failed) return {};
    Ref<GameObject> instance = TakeFree(cache);
    if (!instance) instance = Clone(cache);
    if (instance) instance->transform()->SetParent(parent);
    if (instance) instance->SetActive(true);
    return instance;
}

PrefabPool::Cache& PrefabPool::FindCache(std::string_view file) {
    if (const auto known = mCacheDict.find(file); known != mCacheDict.end()) return known->second;
    Cache& cache = mCacheDict[std::string(file)];
    cache.file = file;
    mCacheList.push_back(&cache);
    return cache;
}

PrefabPool::PrefabItem* PrefabPool::FindItem(const GameObject& object) {
    const auto item = mItems.find(object.GetInstanceID());
    return item == mItems.end() ? nullptr : &item->second;
}

Ref<GameObject> PrefabPool::TakeFree(Cache& cache) {
    while (!cache.freeObjects.empty()) {
        const Ref<GameObject> object = cache.freeObjects.back().object;
        cache.freeObjects.pop_back();
        if (PrefabItem* item = object ? FindItem(*object) : nullptr; item && item->state == ItemState::Parked) {
            item->state = ItemState::HandedOut;
            ++item->turn;
            return object;
        }
        FWDebugUtil::LogWarning("PrefabItem, {0}", cache.file);
    }
    return {};
}

Ref<GameObject> PrefabPool::Clone(Cache& cache) {
    if (!cache.asset) cache.asset = Ostrel::AssetBundleManager::Load<GameObject>(cache.file);
    if (!cache.asset) {
        cache.failed = true;
        FWDebugUtil::LogError("[PrefabPool] failed load asset {0}", cache.file);
        return {};
    }
    cache.tick = Clock::TickCount();
    const Ref<GameObject> clone = GameObject::Instantiate(cache.asset);
    if (clone) mItems[clone->GetInstanceID()] = {&cache, clone};
    return clone;
}

bool PrefabPool::Recycle(Ref<GameObject> object) {
    PrefabItem* item = FindItem(*object);
    // A hook that the recycling runs may give the object back once more.
    if (item && item->state == ItemState::Parking) return true;
    if (!item || item->state != ItemState::HandedOut) return false;

    item->state = ItemState::Parking;
    ++item->turn;
    object->SetActive(false);
    if (object) object->transform()->SetParent(mSharedSection);
    if (object && item->state == ItemState::Parking) {
        item->state = ItemState::Parked;
        item->cache->freeObjects.push_back({object, Clock::TickCount()});
    }
    return true;
}

void PrefabPool::Retire(const GameObject& object) {
    if (PrefabItem* item = FindItem(object)) item->state = ItemState::Retired;
}

std::uint32_t PrefabPool::TurnOf(const GameObject& object) const {
    const auto item = mItems.find(object.GetInstanceID());
    return item == mItems.end() ? 0 : item->second.turn;
}

void PrefabPool::Clear() {
    for (Cache* cache : mCacheList | std::views::reverse) {
        cache->asset = nullptr;
        for (const Parked& parked : cache->freeObjects | std::views::reverse) Destroy(parked.object);
        cache->freeObjects.clear();
    }
    ForgetDestroyed();
}

std::optional<std::size_t> PrefabPool::CheckCacheIdle(std::size_t index) {
    for (; index < mCacheList.size(); ++index) {
        Cache& cache = *mCacheList[index];
        if (Clock::TicksSince(cache.tick) > TEMPLATE_LIFE_MS) cache.asset = nullptr;

        const auto idle = std::find_if(cache.freeObjects.rbegin(), cache.freeObjects.rend(), [](const Parked& parked) {
            return Clock::TicksSince(parked.tick) > ITEM_LIFE_MS;
        });
        if (idle == cache.freeObjects.rend()) continue;
        Destroy(idle->object);
        cache.freeObjects.erase(std::next(idle).base());
        return index;
    }
    ForgetDestroyed();
    return std::nullopt;
}

void PrefabPool::ForgetDestroyed() {
    std::erase_if(mItems, [](const auto& entry) { return !entry.second.object; });
}
