/*
 * Gives the scripts their functions and properties on scene objects. Register declares the classes
 * and binds each script name to a small function, either one from here or one from the widget,
 * script object or engine code. A call works on the object, its transform or its animator, and the
 * functions with a child slot leave its reading to the helpers they share with the widget classes.
 * No state is kept here: what a script sets lives in the object's components, some of which are
 * added on first use.
 */
#include "lua_api/objects/game_object.h"

#include "assets/pools/spawn.h"
#include "foundation/log/debug_util.h"
#include "lua_api/objects/arguments.h"
#include "lua_api/objects/helper_components.h"
#include "lua_api/objects/script_object.h"
#include "lua_api/widgets/widget_access.h"
#include "lua_core/components/lua_to_variables.h"
#include "platform/engine/parts/animator.h"
#include "platform/engine/parts/collider.h"
#include "ui/game_index_component.h"

namespace {

using namespace Vexil::ToLua;
using GameMod::GameIndexComponent;
using GameMod::UpdateComponent;

// The mode of GO_WorldPointToLocal that leaves rotation and scale out.
constexpr float OFFSET_ONLY = 1;

std::tuple<float, float, float> Spread(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

// A child that is not found and a component that is not there give the same null, so a script
// cannot tell the two apart.
Ref<Component> GetComponent(Ref<GameObject> object, const TypeInfo& type, LuaSlot child) {
    const Ref<GameObject> owner = PickChild(object, child);
    return owner ? owner->GetComponent(type) : nullptr;
}

void EnableComponent(Ref<GameObject> object, const TypeInfo& type, bool enabled) {
    const Ref<Component> component = object->GetComponent(type);
    // A missing component and a Transform are both passed over in silence, so a script gets no
    // error for either.
    if (component && !component.As<Transform>()) component->SetEnabled(enabled);
}

void DeleteComponent(Ref<GameObject> object, const TypeInfo& type, bool immediate) {
    (immediate ? DestroyImmediate : Destroy)(object->GetComponent(type));
}

// A nil path is an error before the search begins, while a path that leads nowhere gives null.
Ref<GameObject> Find(Ref<Transform> node, const RequiredText& path) {
    const Ref<Transform> found = node->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Unlike a search, this never answers with null: a file that yields no object raises a script
// error, so the script can use the result without a test.
Ref<GameObject> AddChild(Ref<GameObject> parent, const std::string& file) {
    const Ref<GameObject> child = SpawnGameObject(parent, file);
    if (!child) throw LuaError("invalid arguments to method: GO_AddChild");
    return child;
}

// Without z the node keeps its own: 2, 2 on a scale of (1, 1, 5) gives (2, 2, 5).
void SetScale(Ref<Transform> node, float x, float y, std::optional<float> z) {
    node->SetLocalScale({x, y, z.value_or(node->localScale().z)});
}

// Each coordinate is rounded up, also below zero. In mode 1, the point (10.5, 5, 0) and a node at
// (4, 7.5, 0) differ by (6.5, -2.5, 0), which gives (7, -2, 0). No mode, or any other number,
// takes the full inverse transform.
Vector3 WorldPointToLocal(Ref<Transform> node, Vector3 point, std::optional<float> mode) {
    return glm::ceil(mode == OFFSET_ONLY ? point - node->position() : node->InverseTransformPoint(point));
}

// The forgiving way to play: a null object is ignored and a missing Animator is only logged.
// PlayState has neither test, and leaves the speed as it is.
void PlayAnimation(Ref<GameObject> object, const std::string& state, std::optional<float> speed) {
    if (!object) return;
    const Ref<Animator> animator = object->GetComponent<Animator>();
    if (!animator) return FWDebugUtil::LogError("GO_PlayAnimation err.not find Animator");
    animator->Rebind();
    animator->SetEnabled(true);
    // Written on every call, so that a speed of 2 from an earlier call does not carry over to one
    // that names none.
    animator->speed = speed.value_or(1);
    animator->Play(state);
}

void PlayState(Ref<GameObject> object, const std::string& state, LuaSlot child) {
    const Ref<Animator> animator = GetSelfComponent<Animator>(object, child);
    // StopAnimator switches the component off, so it must be switched on again before the state
    // can run.
    animator->SetEnabled(true);
    animator->Play(state);
}

void StopAnimator(Ref<GameObject> object, LuaSlot child) {
    GetSelfComponent<Animator>(object, child)->SetEnabled(false);
}

void PlayByParam(Ref<Animator> animator, const std::string& parameter, float value, const std::string& state,
                 float normalizedTime) {
    // Set before Play, so that the state starts out with the new value.
    animator->SetFloat(parameter, value);
    animator->Play(state, normalizedTime);
}

// Pushes its result onto the Lua stack itself, and returns only the number of values pushed.
LuaResults GetSelf(Ref<GameObject> object) {
    const Ref<LuaToVariables> bound = object->GetComponent<LuaToVariables>();
    if (!bound) return {Lua::PutNil()};
    // Runs at every read of GO_self, so Init must bear being called on a component that is already
    // set up.
    bound->Init();
    bound->PushSelf();
    return {1};
}

Ref<GameObject> GetParent(Ref<Transform> node) {
    return node->parent() ? node->parent()->gameObject() : nullptr;
}

void SetOnUpdate(Ref<GameObject> object, std::optional<LuaFunctionRef> function) {
    // Setting GO_onUpdate to nil passes a null function on, in place of the script's callback.
    UpdateComponent::CheckArg(object)->SetFunction(function.value_or(nullptr));
}

}  // namespace

// The position is relative to the parent; the world position is GO_worldPoint. Without z the node
// keeps its depth.
void LuaToGameObject::SetPosition(Ref<Transform> node, float x, float y, std::optional<float> z) {
    node->SetLocalPosition({x, y, z.value_or(node->localPosition().z)});
}

std::tuple<float, float, float> LuaToGameObject::GetPosition(Ref<Transform> node) {
    return Spread(node->localPosition());
}

LuaScope& LuaToGameObject::AddIndex(LuaScope& scope) {
    // The getter adds the component too, so merely reading GO_index changes an object that had
    // none.
    return scope.PropertyX(
        "GO_index", [](Ref<GameObject> object) { return object->GetOrAddComponent<GameIndexComponent>()->gameId; },
        [](Ref<GameObject> object, int id) { object->GetOrAddComponent<GameIndexComponent>()->gameId = id; });
}

LuaScope& LuaToGameObject::AddDepth(LuaScope& scope) {
    return scope.PropertyX(
        "GO_depth",
        [](Ref<GameObject> object) {
            // The depth is the z of the box collider's centre, not of the transform. Without a box
            // there is no value to read.
            const Ref<BoxCollider> box = object->GetComponent<BoxCollider>();
            return box ? std::optional(box->center.z) : std::nullopt;
        },
        [](Ref<GameObject> object, float depth) {
            // Without a box the write is dropped, and no collider is added for it.
            if (const Ref<BoxCollider> box = object->GetComponent<BoxCollider>()) box->center.z = depth;
        });
}

void LuaToGameObject::Register() {
    // The base class comes first, since GameObject is declared on top of it.
    Lua::RgsClass<Object>("Kestrix.Object");

    LuaScope scope = Lua::RgsClass<GameObject, Object>("Kestrix.GameObject");
    // Scripts find these by their text, so a changed name breaks the scripts that use it.
    // GO_DestroySelf and GO_DestroyChild hand the object to GreenRecycle, not to Destroy.
    // GO_onUpdate has no getter, so it can only be set.
    scope.FunctionX("GO_GetComponent", GetComponent)
        .FunctionX("GO_EnableComponent", EnableComponent)
        .FunctionX("GO_DeleteComponent", DeleteComponent)
        .FunctionX("GO_Find", Find)
        .FunctionX("GO_DestroySelf", [](Ref<GameObject> object) { GreenRecycle(object); })
        .FunctionX("GO_GetChild", ChildAt)
        .FunctionX("GO_AddChild", AddChild)
        .FunctionX("GO_DestroyChild", [](Ref<GameObject> object, int index) { GreenRecycle(ChildAt(object, index)); })
        .FunctionX("GO_SetPosition", SetPosition)
        .FunctionX("GO_GetPosition", GetPosition)
        .FunctionX("GO_SetScale", SetScale)
        .FunctionX("GO_GetScale", [](Ref<Transform> node) { return Spread(node->localScale()); })
        .FunctionX("GO_RotateDegree", TurnAboutZ)
        .FunctionX("GO_SetScript", LuaToScriptObject::SetScript)
        .FunctionX("GO_RemoveScript", LuaToScriptObject::SetScript)
        .FunctionX("GO_ShakePosition", LuaToScriptObject::ShakePosition)
        .FunctionX("GO_GetVexilLazyTexture", GetLazyTexture)
        .FunctionX("GO_GetFontString", GetFontString)
        .FunctionX("GO_GetVexilTexture", GetTexture)
        .FunctionX("GO_GetVexilSlider", GetSlider)
        .FunctionX("GO_VexilClickEnable", LuaToInteractable::Enable)
        .FunctionX("GO_VexilClickDisable", LuaToInteractable::Disable)
        .FunctionX("GO_SetVexilGrayscale", SetVexilGrayscale)
        .FunctionX("GO_MarkParentAsChanged", LuaToScriptObject::MarkParentAsChanged)
        .FunctionX("GO_WorldPointToLocal", WorldPointToLocal)
        .FunctionX("GO_PlayAnimation", PlayAnimation)
        .FunctionX("Animator_Play", PlayState)
        .FunctionX("Animator_Stop", StopAnimator)
        .FunctionX("Animator_PlayByParam", PlayByParam)
        .FunctionX("Animator_GetCurrentStateLength", &Animator::CurrentStateLength)
        .PropertyX("GO_self", GetSelf)
        .PropertyX("GO_active", &GameObject::activeSelf, &GameObject::SetActive)
        .PropertyX("GO_parent", GetParent, [](Ref<Transform> node, Ref<Transform> parent) { node->SetParent(parent); })
        .PropertyX("GO_childCount", &Transform::childCount)
        .PropertyX("GO_worldPoint", &Transform::position, &Transform::SetPosition)
        .PropertyX("GO_onUpdate", nullptr, SetOnUpdate);
    // The scope is passed by reference, so these properties join the same class as the chain
    // above.
    AddIndex(scope);
    AddDepth(scope);
    AddTweens(scope);
}
