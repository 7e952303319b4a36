/*
 * Serves instances from per-template lists of parked objects and clones the template when a list
 * has none to offer. A record for each clone, found by instance id, holds its state, and a parked
 * entry counts only while its record says Parked. Activating, reparenting and destroying can run
 * hooks that enter the pool again, so handing out, recycling and RetrySection change the states
 * before they make such calls.
 */
#include "assets/pools/prefab_pool.h"

#include <ranges>

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"
#include "widgets/ui_panel.h"

namespace {

// In milliseconds, whatever the names say; they are kept so that each keeps one name wherever it is spoken of.
constexpr int framesLifeItem = 30'000;
// Counted from the last clone, not the last reuse: a template served from parked instances alone
// is let go after this time and loaded again for the next clone.
constexpr int framesLifeCache = 180'000;

Ref<Transform> MakeSharedSection(Ref<Transform> owner) {
    return GameObject::Create("ObjectsPool", owner)->AddComponent<UIPanel>()->transform();
}

}  // namespace

PrefabPool_ObjectsPool::PrefabPool_ObjectsPool(Ref<Transform> owner) : poolSharedSection(MakeSharedSection(owner)) {}

Ref<GameObject> PrefabPool_ObjectsPool::Spawn(std::string_view file, Ref<Transform> parent) {
    Cache& cache = FindCache(file);
    if (cache.failed) return {};
    Ref<GameObject> instance = TakeFree(cache);
    if (!instance) instance = Clone(cache);
    if (instance) instance->transform()->SetParent(parent);
    if (instance) instance->SetActive(true);
    return instance;
}

PrefabPool_ObjectsPool::Cache& PrefabPool_ObjectsPool::FindCache(std::string_view file) {
    if (const auto known = cacheDict.find(file); known != cacheDict.end()) return known->second;
    return OnCreateCache(file);
}

// The list and the instance records point into the dictionary, so its entries must stay where they
// are; resetting a template overwrites its entry instead of erasing it.
PrefabPool_ObjectsPool::Cache& PrefabPool_ObjectsPool::OnCreateCache(std::string_view file) {
    Cache& cache = cacheDict[std::string(file)];
    cache.file = file;
    cacheList.push_back(&cache);
    return cache;
}

PrefabPool_ObjectsPool::PrefabItem* PrefabPool_ObjectsPool::FindItem(const GameObject& object) {
    const auto item = objectToPrefabDict.find(object.GetInstanceID());
    return item == objectToPrefabDict.end() ? nullptr : &item->second;
}

// Drops entries from the back until one is usable. An object that was destroyed or retired while
// parked is still listed, and is weeded out here with a warning.
Ref<GameObject> PrefabPool_ObjectsPool::TakeFree(Cache& cache) {
    while (!cache.freeObjects.empty()) {
        const Ref<GameObject> object = cache.freeObjects.back().object;
        cache.freeObjects.pop_back();
        if (PrefabItem* item = object ? FindItem(*object) : nullptr; item && item->state == ItemState::Parked) {
            item->state = ItemState::HandedOut;
            // A clone starts at turn 0, its recycling makes that 1 and this makes it 2, so a lease
            // taken at 0 stays false for the next user.
            ++item->turn;
            return object;
        }
        FWDebugUtil::LogWarning("PrefabItem, {0}", cache.file);
    }
    return {};
}

Ref<GameObject> PrefabPool_ObjectsPool::Clone(Cache& cache) {
    if (!cache.asset) cache.asset = Ostrel::AssetBundleManager::Load<GameObject>(cache.file);
    if (!cache.asset) {
        // Later spawns of this name return at once, without another load or log line, until
        // RetrySection resets the mark; Clear leaves it set.
        cache.failed = true;
        FWDebugUtil::LogError("[PrefabPool] failed load asset {0}", cache.file);
        return {};
    }
    cache.tick = Clock::TickCount();
    const Ref<GameObject> clone = GameObject::Instantiate(cache.asset);
    if (clone) objectToPrefabDict[clone->GetInstanceID()] = {&cache, clone};
    return clone;
}

bool PrefabPool_ObjectsPool::Recycle(Ref<GameObject> object) {
    PrefabItem* item = FindItem(*object);
    // A hook that the recycling runs may give the object back once more.
    if (item && item->state == ItemState::Parking) return true;
    if (!item || item->state != ItemState::HandedOut) return false;

    item->state = ItemState::Parking;
    ++item->turn;
    object->SetActive(false);
    if (object) object->transform()->SetParent(poolSharedSection);
    // The object is tested first: if a hook destroyed it, ForgetDestroyed may have erased the
    // record behind item. Any state but Parking means that a hook retired it, so it must not be
    // listed.
    if (object && item->state == ItemState::Parking) {
        item->state = ItemState::Parked;
        item->cache->freeObjects.push_back({object, Clock::TickCount()});
    }
    return true;
}

void PrefabPool_ObjectsPool::Retire(const GameObject& object) {
    if (PrefabItem* item = FindItem(object)) item->state = ItemState::Retired;
}

std::uint32_t PrefabPool_ObjectsPool::TurnOf(const GameObject& object) const {
    const auto item = objectToPrefabDict.find(object.GetInstanceID());
    return item == objectToPrefabDict.end() ? 0 : item->second.turn;
}

void PrefabPool_ObjectsPool::Clear() {
    for (Cache* cache : cacheList | std::views::reverse) {
        cache->asset = nullptr;
        for (const Parked& parked : cache->freeObjects | std::views::reverse) Destroy(parked.object);
        cache->freeObjects.clear();
    }
    ForgetDestroyed();
}

// The records are emptied, not erased: a hook may call this while a spawn or a recycle is using one.
void PrefabPool_ObjectsPool::RetrySection() {
    for (Cache* cache : cacheList) *cache = {.file = cache->file};
    for (auto& [id, item] : objectToPrefabDict) item.state = ItemState::Retired;
    // The new section is in place before the old one goes, so a hook that recycles during the
    // destruction parks under a living parent. Parked instances are children of the old section
    // and go with it.
    const Ref<Transform> former = std::exchange(poolSharedSection, MakeSharedSection(poolSharedSection->parent()));
    DestroyImmediate(former->gameObject());
}

std::optional<std::size_t> PrefabPool_ObjectsPool::CheckCacheIdle(std::size_t index) {
    for (; index < cacheList.size(); ++index) {
        Cache& cache = *cacheList[index];
        if (Clock::TicksSince(cache.tick) > framesLifeCache) cache.asset = nullptr;

        // Entries are in order of parking, so this finds the youngest one over the limit: of 50,
        // 40 and 10 seconds, the 40 goes first and the 50 on the next call.
        const auto idle = std::find_if(cache.freeObjects.rbegin(), cache.freeObjects.rend(), [](const Parked& parked) {
            return Clock::TicksSince(parked.tick) > framesLifeItem;
        });
        if (idle == cache.freeObjects.rend()) continue;
        Destroy(idle->object);
        // A reverse iterator's base lies one element further on, hence the step: for the middle
        // one of three, next and base give index 1.
        cache.freeObjects.erase(std::next(idle).base());
        // The same index again, since this template may have more idle instances.
        return index;
    }
    ForgetDestroyed();
    return std::nullopt;
}

void PrefabPool_ObjectsPool::ForgetDestroyed() {
    std::erase_if(objectToPrefabDict, [](const auto& entry) { return !entry.second.object; });
}
