// The base of everything the engine owns (scene objects, components, assets) and the references to it.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

class TypeInfo;

// Thrown by `->` on a reference that is empty or whose target is destroyed.
class NullReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names one object for good: the slot's generation moves on when the object is destroyed.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && sGenerations[slot] == generation; }
    auto operator<=>(const ObjectId&) const = default;

private:
    friend class ObjectTable;
    static inline const std::uint32_t* sGenerations = nullptr;
};

// Objects live on the main thread only. A destroyed object's memory stays until a safe point of the frame,
// so a method may destroy its own object and carry on.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId objectId() const { return mId; }
    // From 1,000,000,000 up, never reused.
    int GetInstanceID() const { return mInstanceId; }
    // A component goes by the name of its scene object.
    virtual const std::string& name() const { return mName; }
    virtual void SetName(std::string name) { mName = std::move(name); }
    // The registered type; Object's own for a class that is not registered.
    const TypeInfo& GetType() const;

protected:
    Object();

private:
    friend class ObjectTable;
    template <class>
    friend class Hold;

    // Runs the hooks and destroys what the object contains, while it still counts as alive.
    virtual void Dismantle() {}

    ObjectId mId;
    int mInstanceId;
    int mHolds = 0;
    bool mDismantling = false;
    std::string mName;
};

[[noreturn]] void ThrowNullReference();

// A reference that turns false once its target is destroyed, and throws instead of dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : mTarget(object), mId(object ? object->objectId() : ObjectId{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : mTarget(other.get()), mId(other.id()) {}
    // For an interface T, which is no Object itself, that the object with this id implements.
    Ref(T* target, ObjectId id) : mTarget(target), mId(target ? id : ObjectId{}) {}

    explicit operator bool() const { return mId.IsAlive(); }
    // Null when false. Not to be kept across a frame or a callback.
    T* get() const { return mId.IsAlive() ? mTarget : nullptr; }
    T* operator->() const {
        if (!mId.IsAlive()) ThrowNullReference();
        return mTarget;
    }
    T& operator*() const { return *operator->(); }
    ObjectId id() const { return mId; }

    // The same object as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()), mId);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return mId == other.id();
    }
    bool operator==(const Object* object) const { return get() ? object && mId == object->objectId() : !object; }

private:
    T* mTarget = nullptr;
    ObjectId mId;
};

template <class T>
Ref(T*) -> Ref<T>;

// A Ref to an asset or a template that also keeps it from the sweep of unused assets.
// It does not keep it from being destroyed outright.
template <class T>
class Hold : public Ref<T> {
public:
    Hold() = default;
    Hold(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Hold(const Ref<U>& asset) : Ref<T>(asset), mHeld(asset.get()) {
        Count(1);
    }
    Hold(const Hold& other) : Ref<T>(other), mHeld(other.mHeld) { Count(1); }
    Hold& operator=(Hold other) noexcept {
        std::swap<Ref<T>>(*this, other);
        std::swap(mHeld, other.mHeld);
        return *this;
    }
    ~Hold() { Count(-1); }

private:
    void Count(int change) {
        if (*this) mHeld->mHolds += change;
    }

    Object* mHeld = nullptr;
};

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const noexcept { return ref.id().slot; }
};

// Both ignore a false reference. Destroying a scene object destroys its components and children.
// At the next deferred-destroy point of the frame; the object works as before until then.
void Destroy(Ref<Object> object);
void DestroyImmediate(Ref<Object> object);
