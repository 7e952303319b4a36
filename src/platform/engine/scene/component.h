// A component: one piece of a scene object's behaviour, with the hooks through which the engine drives it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/core/object.h"
#include "platform/engine/core/routine.h"

class GameObject;
class Transform;
template <class>
struct TypeDescription;

// The hooks that run once per frame or fixed step.
enum class FrameHook : std::uint8_t { Input, FixedUpdate, Update, LateUpdate, PrepareDrawing, Count };

// Include "platform/engine/scene.h" to use one.
class Component : public Object {
public:
    Ref<GameObject> gameObject() const { return {mObject, mObjectId}; }
    Ref<Transform> transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return mRunning; }

    template <class T>
    Ref<T> GetComponent() const;

    // The first step runs inside the call; on an inactive object nothing starts. A routine ends for good when
    // the component is destroyed or its object deactivated, but not when the component is merely disabled.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string_view name, Routine routine);
    // Stops every routine of this component that was started under the name.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls a registered method after scaled seconds, also when the object is inactive by then.
    void Invoke(std::string_view method, float seconds);

protected:
    Component() = default;

    // Once, when the object is first active, also for a disabled component.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first frame hook.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after Awake. The object is still alive and named.
    virtual void OnDestroy() {}
    // The object or one of its ancestors has got another parent. Only after Awake.
    virtual void OnParentChanged() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class HookLists;
    friend class Scheduler;
    friend TypeDescription<Component>;

    // A component that does not override one of these is visited for it once and never again, which is why
    // an override must not, and cannot, call these.
    virtual void OnInput() { Lacks(FrameHook::Input); }
    virtual void FixedUpdate() { Lacks(FrameHook::FixedUpdate); }
    virtual void Update() { Lacks(FrameHook::Update); }
    virtual void LateUpdate() { Lacks(FrameHook::LateUpdate); }
    // After every late update, in every frame, whether or not a picture is made.
    virtual void PrepareDrawing() { Lacks(FrameHook::PrepareDrawing); }
    void Lacks(FrameHook hook);

    void Dismantle() override;
    // Runs whichever of Awake, OnEnable and OnDisable the present state calls for.
    void Reconcile();
    void RunDestroyHook();
    void RunHook(const char* hookName, void (Component::*hook)());

    GameObject* mObject = nullptr;
    ObjectId mObjectId;
    bool mEnabled = true;
    bool mAwake = false;
    bool mRunning = false;
    bool mStarted = false;
    std::uint8_t mLackedHooks = 0;
    std::uint8_t mListedHooks = 0;
    int mRoutineCount = 0;
};
