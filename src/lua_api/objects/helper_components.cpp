/*
 * Runs per-frame script callbacks, steady rotation and collider switching for scene objects. The
 * rotation has two drivers, Update and coroutines, which share one speed and one step function.
 * Each coroutine owns a small record through which a pause reaches it, and the component remembers
 * only the newest record. Stopping ends both drivers, while starting a coroutine leaves the older
 * ones running.
 */
#include "lua_api/objects/helper_components.h"

#include "foundation/config/game_global.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/parts/collider.h"

REGISTER_TYPE(GameMod::UpdateComponent, Component, "GameMod.UpdateComponent") {}

REGISTER_TYPE(GameMod::Rotate2DComponent, Component, "GameMod.Rotate2DComponent") {}

REGISTER_TYPE(Vexil::ToLua::InteractableComponent, Component, "Vexil.ToLua.InteractableComponent") {}

void TurnAboutZ(Ref<Transform> node, float degrees) {
    node->SetLocalRotation(node->localRotation() * FromEuler({0, 0, degrees}));
}

namespace GameMod {

void UpdateComponent::SetFunction(LuaFunctionRef function) {
    // The new function is in place before the former one is disposed, so the member never refers
    // to a released function.
    if (const LuaFunctionRef former = std::exchange(fnUpdate, std::move(function))) former->Dispose();
}

void UpdateComponent::Update() {
    // The local copy keeps the function object alive during the call, even if the script replaces
    // the member meanwhile.
    if (const LuaFunctionRef function = fnUpdate) Lua::VCall(function);
}

void UpdateComponent::OnDestroy() {
    if (!GameGlobal::IsAppExit) SetFunction(nullptr);
}

bool YOWaitSeconds::isDone() const {
    return LuaToAddonMgr::GetTickCount() >= tick;
}

void Rotate2DComponent::Play() {
    YO_angleUpdate = false;
    // A fresh record for each routine is what limits Wait to the newest one.
    YO = std::make_shared<YOCoroutine>();
    StartCoroutine(CoRotate(YO));
}

void Rotate2DComponent::PlayUpdate() {
    StopAllCoroutines();
    YO_angleUpdate = true;
}

void Rotate2DComponent::Stop() {
    StopAllCoroutines();
    YO_angleUpdate = false;
}

void Rotate2DComponent::Wait(float seconds) {
    // The pause is stored as an end time in milliseconds: 1.5 seconds at tick 4000 gives 5500.
    // Before the first Play there is no record and the call does nothing.
    if (YO) YO->GO_wait = YOWaitSeconds{std::int64_t{ToInt(seconds * 1000)} + LuaToAddonMgr::GetTickCount()};
}

void Rotate2DComponent::Update() {
    if (YO_angleUpdate) RotatePerFrame();
}

void Rotate2DComponent::RotatePerFrame() {
    TurnAboutZ(transform(), YO_angleSpeed * Time::smoothDeltaTime());
}

Routine Rotate2DComponent::CoRotate(std::shared_ptr<YOCoroutine> own) {
    for (;;) {
        // Taking the wait out of the record makes each pause count once. A pause set during the
        // frame break takes effect here, after the step that follows the break.
        if (const auto wait = std::exchange(own->GO_wait, {})) co_await WaitUntil{[wait] { return wait->isDone(); }};
        RotatePerFrame();
        if (own->GO_wait) continue;
        co_await NextFrame{};
        // The loop returns to the step at its top without a break, which makes two steps in this
        // frame.
        RotatePerFrame();
    }
}

}  // namespace GameMod

namespace Vexil::ToLua {

void InteractableComponent::Awake() {
    mCollider = GetComponent<BoxCollider>();
    // The 2D collider is only a fallback, so an object with both kinds has just its BoxCollider
    // switched.
    if (!mCollider) mCollider = GetComponent<BoxCollider2D>();
}

void InteractableComponent::SetInteractable(bool on) {
    if (mCollider) mCollider->SetEnabled(on);
}

}  // namespace Vexil::ToLua
