// The Lua classes of the widgets that the player operates.
#include "lua_api/objects/game_object.h"
#include "lua_api/objects/script_object.h"
#include "lua_api/widgets/widget_access.h"
#include "lua_api/widgets/widget_classes.h"
#include "lua_core/binding/event_delegate.h"
#include "platform/engine/parts/collider.h"
#include "ui/input/drag_drop.h"
#include "widgets/controls/ui_button.h"
#include "widgets/controls/ui_control.h"
#include "widgets/controls/ui_input.h"
#include "widgets/controls/ui_toggle.h"

namespace Vexil::ToLua {
namespace {

// Each helper extends the scope it is given and returns that same scope, so that calls can be
// nested and chained.
LuaScope& AddParts(LuaScope& scope) {
    return scope.FunctionX("SetVisible", LuaToScriptObject::SetVisible)
        .FunctionX("GetFontString", GetFontString)
        .FunctionX("GetTexture", GetTexture);
}

LuaScope& AddScripts(LuaScope& scope) {
    return scope.FunctionX("SetScript", LuaToScriptObject::SetScript)
        .FunctionX("GetScript", LuaToScriptObject::GetScript);
}

LuaScope& AddIndexAndDepth(LuaScope& scope) {
    return LuaToGameObject::AddDepth(LuaToGameObject::AddIndex(scope));
}

// What inputs, buttons and check buttons have in common.
LuaScope& AddControlMembers(LuaScope& scope, void (*enable)(Ref<GameObject>, bool on)) {
    // The lambdas keep their own copy of the function pointer, since they are called long after
    // this function has returned. The number beside a usage text includes the control itself: 1
    // for a call without arguments, 2 for one such as SetNormalTexture with a path.
    return AddScripts(AddParts(scope))
        .Method(
            "Enable", [enable](Ref<GameObject> control) { enable(control, true); }, 1, R"(Usage: Enable("void"))")
        .Method(
            "Disable", [enable](Ref<GameObject> control) { enable(control, false); }, 1, R"(Usage: Disable("void"))");
}

void SwitchCollider(Ref<GameObject> control, bool on) {
    // A control that has never been active has none yet.
    EnsureTouchArea(control);
    // The collider is used without a null check, so this relies on the call above having provided
    // it.
    control->GetComponent<Collider>()->SetEnabled(on);
}

void SwitchInput(Ref<GameObject> control, bool on) {
    SwitchCollider(control, on);
    // Disabling also ends the selection, so the input does not stay the selected one while it
    // cannot be touched. Enabling does not select it again.
    if (!on) control->GetComponent<UIInput>()->SetSelected(false);
}

void SwitchButton(Ref<GameObject> control, bool on) {
    // Buttons are switched through their own enabled state, not by reaching for the collider here.
    control->GetComponent<UIButton>()->SetIsEnabled(on);
}

// The member pointer is a template argument, so each sprite field gets its own plain function to
// register. The name is written straight into the field, whereas the normal sprite goes through
// the button's setter.
template <std::string UIButton::* SPRITE>
void SetStateSprite(Ref<UIButton> button, const std::string& name) {
    *button.*SPRITE = name;
}

Ref<UISprite> GetCheckedTexture(Ref<UIToggle> toggle) {
    return toggle->activeSprite.As<UISprite>();
}

std::optional<bool> IsDraggable(Ref<DragDropItem> item) {
    // A missing item yields no value at all, which keeps it apart from an item that is not
    // draggable.
    return item ? std::optional(item->interactable()) : std::nullopt;
}

void SetDraggable(Ref<DragDropItem> item, bool on) {
    // Setting the property on a missing item is silently ignored.
    if (item) item->SetInteractable(on);
}

}  // namespace

void LuaToSlider::Register() {
    // The scope needs a name because the helpers take it by non-const reference, which a temporary
    // cannot bind to.
    LuaScope scope = Lua::RgsClass<UISlider, Component>("Slider");
    AddParts(scope)
        .FunctionX("Enable", LuaToInteractable::Enable)
        .FunctionX("Disable", LuaToInteractable::Disable)
        .Property("value", &UISlider::value, &UISlider::SetValue)
        .Property("OnValueChanged", nullptr, [](Ref<UISlider> slider, LuaFunctionRef function) {
            // The property has no getter, so a script can assign the function but not read it
            // back.
            EventDelegate_Set(slider->onChange, std::move(function));
        });
}

void LuaToInputField::Register() {
    LuaScope scope = Lua::RgsClass<UIInput, Component>("InputField");
    // SwitchInput is passed here so that Disable also drops the selection, beyond what it does for
    // the collider.
    AddControlMembers(scope, SwitchInput)
        .Method("GetTextField", &UIInput::label)
        .Property("text", &UIInput::value, &UIInput::SetValue);
}

void LuaToButton::Register() {
    LuaScope scope = Lua::RgsClass<UIButton, Component>("Button");
    AddIndexAndDepth(AddControlMembers(scope, SwitchButton))
        .Method("SetNormalTexture", &UIButton::SetNormalSprite, 2, R"(Usage: SetNormalTexture("path"))")
        .Method("SetHighlightTexture", SetStateSprite<&UIButton::hoverSprite>, 2,
                R"(Usage: SetHighlightTexture("path"))")
        .Method("SetPressedTexture", SetStateSprite<&UIButton::pressedSprite>, 2, R"(Usage: SetPressedTexture("path"))")
        .FunctionX("GetLazyTexture", GetLazyTexture);
}

void LuaToDragDropItem::Register() {
    using Item = DragDropItem;
    // Builds the checks that differ only in their message: "SnapToStation" gives "invalid
    // arguments to method: DragDropItem.SnapToStation".
    const auto reportedAs = [](const std::string& member) {
        return LuaChecks{.invalid = "invalid arguments to method: DragDropItem." + member};
    };
    LuaScope scope = Lua::RgsClass<Item, Component>("DragDropItem");
    // AddParts is not applied, so this class gets the script functions, index and depth, but not
    // SetVisible, GetFontString or GetTexture from these helpers.
    AddIndexAndDepth(AddScripts(scope))
        .ClassType()
        .FunctionX("RecycleStation", &Item::RecycleStation, reportedAs("RecycleStation"))
        .FunctionX("SnapToStation", &Item::SnapToStation, reportedAs("SnapToStation"))
        .PropertyX("interactable", IsDraggable, SetDraggable)
        .PropertyX("StayWhenRelease", &Item::StayWhenRelease, &Item::StayWhenRelease, reportedAs("backWhenRelease"))
        .Property("Staying", &Item::Staying)
        .Property("StayDragFree", &Item::StayDragFree, &Item::StayDragFree);
}

void LuaToCheckButton::Register() {
    LuaScope scope = Lua::RgsClass<UIToggle, Component>("CheckButton");
    // Enable and Disable act on the collider alone, so the toggle's checked value stays as it was.
    AddIndexAndDepth(AddControlMembers(scope, SwitchCollider))
        .Method("GetChecked", &UIToggle::value, 1, "Usage: GetChecked()")
        .Method("SetChecked", &UIToggle::SetValue)
        .Method("GetCheckedTexture", GetCheckedTexture, 1, "Usage: GetCheckedTexture()")
        .FunctionX("GetLazyTexture", GetLazyTexture);
}

}  // namespace Vexil::ToLua
