// The instances made from templates, and the templates themselves, by case-sensitive name.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/containers/text_map.h"
#include "platform/engine/scene.h"

// Handing out and recycling run hooks, which may call the pool again.
class PrefabPool_ObjectsPool {
public:
    explicit PrefabPool_ObjectsPool(Ref<Transform> owner);

    // Active and under the parent; nothing when the template cannot be loaded.
    Ref<GameObject> Spawn(std::string_view file, Ref<Transform> parent);
    // False for an object that is not handed out.
    bool Recycle(Ref<GameObject> object);
    // The object is about to be destroyed, and is never handed out again.
    void Retire(const GameObject& object);
    std::uint32_t TurnOf(const GameObject& object) const;

    void Clear();
    // Starts afresh: failed templates are tried again, parked instances go at once, and those that are handed out
    // are destroyed when they come back.
    void RetrySection();
    // From the template with that index on, destroys at most one idle instance. Gives where to go on, if it did.
    std::optional<std::size_t> CheckCacheIdle(std::size_t index);

private:
    struct Parked {
        Ref<GameObject> object;
        std::int32_t tick = 0;
    };
    struct Cache {
        std::string file;
        Hold<GameObject> asset;
        bool failed = false;
        // Of the last clone.
        std::int32_t tick = 0;
        // The one recycled last is reused first.
        std::vector<Parked> freeObjects;
    };
    enum class ItemState { HandedOut, Parking, Parked, Retired };
    // Stays for as long as its object lives, so that reuse allocates nothing.
    struct PrefabItem {
        Cache* cache = nullptr;
        Ref<GameObject> object;
        ItemState state = ItemState::HandedOut;
        std::uint32_t turn = 0;
    };

    Cache& FindCache(std::string_view file);
    Cache& OnCreateCache(std::string_view file);
    PrefabItem* FindItem(const GameObject& object);
    Ref<GameObject> TakeFree(Cache& cache);
    Ref<GameObject> Clone(Cache& cache);
    void ForgetDestroyed();

    // Has a panel, so that parked widgets stay under one.
    Ref<Transform> poolSharedSection;
    TextMap<Cache> cacheDict;
    std::vector<Cache*> cacheList;
    // By instance id.
    std::unordered_map<int, PrefabItem> objectToPrefabDict;
};
