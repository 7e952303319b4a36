/*
 * Puts one object pool behind free functions that spawn, recycle and retire game objects. Init
 * creates the manager and its pool once and starts the idle walk. Without a pool SpawnGameObject
 * throws, while the other free functions do nothing or give 0.
 */
#include "assets/pools/prefab_manager.h"

#include "assets/pools/idle_check.h"
#include "assets/pools/prefab_pool.h"

// Both are defined here, where prefab_pool.h is included, since destroying mPool needs the
// complete type.
PrefabManager::PrefabManager() = default;
PrefabManager::~PrefabManager() = default;

void PrefabManager::Init() {
    if (mInstance) return;
    mInstance = GameObject::Create("PrefabManager")->AddComponent<PrefabManager>();
    mInstance->mPool = std::make_unique<PrefabPool_ObjectsPool>(mInstance->transform());
    // Started after mPool is set, because the walk dereferences it.
    mInstance->StartCoroutine(mInstance->CheckIdle());
}

void PrefabManager::Clear() {
    if (PrefabPool_ObjectsPool* pool = objectsPool()) pool->Clear();
}

Routine PrefabManager::CheckIdle() {
    co_await IdleCheck::FIRST_WAIT;
    while (true) co_await IdleCheck::CoVisit([this](std::size_t index) { return mPool->CheckCacheIdle(index); });
}

Ref<GameObject> SpawnGameObject(Ref<GameObject> parent, std::string_view file, Vector3 position) {
    PrefabPool_ObjectsPool* pool = PrefabManager::objectsPool();
    if (!pool) throw NullReference("Spawn before PrefabManager::Init");
    const Ref<GameObject> instance = pool->Spawn(file, parent ? parent->transform() : nullptr);
    if (!instance) return {};
    // Comes before the position is set, so that the given position is what remains.
    instance->transform()->ResetLocal();
    instance->transform()->SetLocalPosition(position);
    return instance;
}

void GreenRecycle(Ref<GameObject> object) {
    PrefabPool_ObjectsPool* pool = PrefabManager::objectsPool();
    if (!pool || !object) return;
    const Ref<PrefabDestroyer> destroyer = object->GetComponent<PrefabDestroyer>();
    if (pool->Recycle(object)) {
        // Marks the object as given back. If it is recycled again and the pool refuses it, the
        // mark ends the call below before anything is destroyed.
        if (destroyer) destroyer->mIsDestroy = true;
        return;
    }
    if (destroyer && destroyer->mIsDestroy) return;
    pool->Retire(*object);
    // Detached first, so the former parent no longer counts it among its children.
    object->transform()->SetParent(nullptr);
    Destroy(object);
}

// Only tells the pool that the object is gone; unlike GreenRecycle it destroys nothing.
void GreenDestroyer(Ref<GameObject> object) {
    if (PrefabPool_ObjectsPool* pool = PrefabManager::objectsPool(); pool && object) pool->Retire(*object);
}

std::uint32_t PoolTurnOf(const GameObject& object) {
    const PrefabPool_ObjectsPool* pool = PrefabManager::objectsPool();
    return pool ? pool->TurnOf(object) : 0;
}

REGISTER_TYPE(PrefabManager, Component, "PrefabManager") {}
REGISTER_TYPE(PrefabDestroyer, Component, "PrefabDestroyer") {}
