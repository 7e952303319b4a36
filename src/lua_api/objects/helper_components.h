// The small components that the object API adds to a scene object when a script first needs them.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/scene.h"

class Collider;
class LuaFunction;

// Turns the node further about its own z axis.
void TurnAboutZ(Ref<Transform> node, float degrees);

template <class T>
class OnDemand : public Component {
public:
    // The object's component, added when it has none.
    static Ref<T> CheckArg(Ref<GameObject> object) { return object->GetOrAddComponent<T>(); }
};

namespace GameMod {

// Calls a script's function in every frame.
class UpdateComponent final : public OnDemand<UpdateComponent> {
public:
    // Releases the former one.
    void SetFunction(std::shared_ptr<LuaFunction> function);

private:
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<LuaFunction> fnUpdate;
};

// Is over once the scripts' tick count has reached `tick`.
struct YOWaitSeconds {
    bool isDone() const;

    std::int64_t tick = 0;
};

// Turns its object, either in its update or by routines.
class Rotate2DComponent final : public OnDemand<Rotate2DComponent> {
public:
    // Adds one more routine. Each takes two steps a frame, and so turns at twice the speed.
    void Play();
    // One step a frame, in place of the routines.
    void PlayUpdate();
    void Stop();
    // Pauses the routine that was started last.
    void Wait(float seconds);

    // Degrees a second.
    float YO_angleSpeed = 0;

private:
    struct YOCoroutine {
        std::optional<YOWaitSeconds> GO_wait;
    };

    void Update() override;
    void RotatePerFrame();
    Routine CoRotate(std::shared_ptr<YOCoroutine> own);

    std::shared_ptr<YOCoroutine> YO;
    bool YO_angleUpdate = false;
};

}  // namespace GameMod

namespace Vexil::ToLua {

// Switches the collider that its object had when the component woke.
class InteractableComponent final : public OnDemand<InteractableComponent> {
public:
    void SetInteractable(bool on);

private:
    void Awake() override;

    Ref<Collider> mCollider;
};

}  // namespace Vexil::ToLua
