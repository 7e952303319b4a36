// The engine's ownership of all objects. Only the engine's own sources include this.
#pragma once

#include <vector>

#include "platform/engine/core/object.h"

class ObjectTable {
public:
    // Takes over a newly made object.
    template <class T>
    static T* Adopt(std::unique_ptr<T> object) {
        T* adopted = object.get();
        Own(std::move(object));
        return adopted;
    }

    static void Dismantle(Object& object);
    static bool IsDismantling(const Object& object) { return object.mDismantling; }
    static bool IsHeld(const Object& object) { return object.mHolds > 0; }
    // Oldest first.
    static std::vector<Ref<Object>> All();

    static void RunDeferredDestroys();
    // Gives back the memory of destroyed objects. None of their methods may be running.
    // With a count taken earlier from DestroyedCount, only that of the objects destroyed since.
    static void FreeDestroyed(std::size_t keep = 0);
    static std::size_t DestroyedCount();

private:
    friend class Object;
    static void Own(std::unique_ptr<Object> object);
    static ObjectId Enter();
    static void Leave(ObjectId id);
};
