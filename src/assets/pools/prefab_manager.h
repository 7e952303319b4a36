// The owner of the template pool that lies behind Spawn and GreenRecycle (spawn.h).
#pragma once

#include <memory>

#include "assets/pools/spawn.h"

class PrefabPool_ObjectsPool;

// It destroys instances that have been parked for 30 s, and releases templates that were last cloned 180 s ago.
class PrefabManager final : public Component {
public:
    PrefabManager();
    ~PrefabManager() override;

    // Does nothing when the manager exists.
    static void Init();
    // Destroys the parked instances and releases the templates; what is handed out stays.
    static void Clear();
    // Null before Init.
    static PrefabPool_ObjectsPool* objectsPool() { return mInstance ? mInstance->mPool.get() : nullptr; }

private:
    Routine CheckIdle();

    static inline Ref<PrefabManager> mInstance;
    std::unique_ptr<PrefabPool_ObjectsPool> mPool;
};

// On a template's root, it makes a second recycle harmless and tells the pool when an instance is destroyed.
class PrefabDestroyer final : public Component {
public:
    // From its object's recycling until that is enabled again.
    bool mIsDestroy = false;

private:
    void OnEnable() override { mIsDestroy = false; }
    void OnDestroy() override { GreenDestroyer(gameObject()); }
};
