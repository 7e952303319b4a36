// The one way to make objects from templates and to give them back: they are reused, not destroyed.
//
//     const auto spark = Spawn<Spark>(board, "effects/Spark", position);
//     GreenRecycle(spark->gameObject());
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/scene.h"

// An active instance of the template at that local position, unrotated and of unit scale; a false parent is the
// scene root. It is placed after its OnEnable hooks ran. Nothing when the template cannot be loaded.
// Throws before PrefabManager::Init.
Ref<GameObject> SpawnGameObject(Ref<GameObject> parent, std::string_view file, Vector3 position = {});

// The same, giving the instance's first T.
template <class T = GameObject>
Ref<T> Spawn(Ref<GameObject> parent, std::string_view file, Vector3 position = {}) {
    const Ref<GameObject> instance = SpawnGameObject(parent, file, position);
    if constexpr (std::same_as<T, GameObject>) {
        return instance;
    } else {
        return instance ? instance->GetComponent<T>() : Ref<T>();
    }
}

// At the scene root.
template <class T = GameObject>
Ref<T> Spawn(std::string_view file, Vector3 position) {
    return Spawn<T>(nullptr, file, position);
}

// Deactivates the object and parks it for the next Spawn. One that the pool has not handed out is destroyed, and
// so is one given back twice, unless it carries a PrefabDestroyer. Ignores a false reference and a missing pool.
void GreenRecycle(Ref<GameObject> object);

// Tells the pool that a handed-out object is being destroyed.
void GreenDestroyer(Ref<GameObject> object);

// Goes up by one when the object is recycled and again when it is handed out anew, so it is odd while the object
// is parked. Always 0 for an object that is not pooled.
std::uint32_t PoolTurnOf(const GameObject& object);

// A Ref to a pooled object, or to a component on it, that also turns false once the object is recycled, and stays
// so when somebody else gets it. Take one before a wait or for a callback.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Lease(const Ref<U>& target) : mTarget(target), mTurn(target ? PoolTurnOf(*ObjectOf(mTarget)) : 0) {}

    explicit operator bool() const { return mTarget && mTurn % 2 == 0 && PoolTurnOf(*ObjectOf(mTarget)) == mTurn; }
    // All three give nothing, or throw NullReference, once the lease is false.
    Ref<T> ref() const { return *this ? mTarget : Ref<T>(); }
    Ref<GameObject> gameObject() const { return *this ? ObjectOf(mTarget) : Ref<GameObject>(); }
    T* operator->() const { return ref().operator->(); }

private:
    static Ref<GameObject> ObjectOf(Ref<T> target) {
        if constexpr (std::same_as<T, GameObject>) {
            return target;
        } else {
            return target->gameObject();
        }
    }

    Ref<T> mTarget;
    std::uint32_t mTurn = 0;
};

template <class T>
Lease(Ref<T>) -> Lease<T>;

// Does nothing when the object was recycled meanwhile.
template <class T>
void GreenRecycle(const Lease<T>& lease) {
    GreenRecycle(lease.gameObject());
}
