/*
 * Carries out calls that several script classes share: binding events, showing, shaking and sizing
 * widgets. Event binding goes through a table that maps each script name to a function which finds
 * the receiving component, stores the Lua function there and sets the matching delegate. Most
 * functions check the raw Lua arguments themselves and raise errors worded for the script. Some
 * take the object as a parameter, others read it from the Lua stack.
 */
#include "lua_api/objects/script_object.h"

#include "lua_api/objects/arguments.h"
#include "platform/tween/tween.h"
#include "ui/input/drag_drop.h"
#include "ui/input/script_listener.h"
#include "ui/w4ui_tools.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

namespace {

constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90;

// An event that scripts may name. One without `bind` is accepted, but never raised.
struct VexilScriptHandler {
    std::string_view name;
    void (*bind)(Ref<GameObject> object, const std::string& name, LuaFunctionRef function) = nullptr;
};

// The delegate's type is deduced from the member pointer, so a table row needs only the owner and
// the member.
template <class Owner, auto DELEGATE>
void Bind(Ref<GameObject> object, const std::string& name, LuaFunctionRef function) {
    Owner& owner = *Owner::GetScript(object);
    using Delegate = std::remove_reference_t<decltype(owner.*DELEGATE)>;
    // The function is stored under its event name before the next line moves it away. In the other
    // order an empty reference would be stored.
    owner.SetScriptFunc(name, function);
    owner.*DELEGATE = LuaConverter<Delegate>::Wrap(std::move(function));
}

using Listener = VexilScriptListener;

// Rows are found by name, so their order is free. The script's names do not always match the
// members: OnPointerDown sets onPress, and OnDragStop sets onDragEnd.
constexpr VexilScriptHandler HANDLERS[] = {
    {"OnClick", Bind<Listener, &Listener::onClick>},
    {"OnPointerDown", Bind<Listener, &Listener::onPress>},
    {"OnPointerUp"},
    {"OnSelect", Bind<Listener, &Listener::onSelect>},
    {"OnUpdateSelect"},
    {"OnPointerEnter"},
    {"OnPointerExit"},
    {"OnDragStart", Bind<Listener, &Listener::onDragStart>},
    {"OnDrag", Bind<Listener, &Listener::onDrag>},
    {"OnDragStop", Bind<Listener, &Listener::onDragEnd>},
    {"OnDragDropStart", Bind<DragDropItem, &DragDropItem::onDragDropStart>},
    {"OnDragDropRelease", Bind<DragDropItem, &DragDropItem::onDragDropRelease>},
    {"OnTooltip", Bind<Listener, &Listener::onTooltip>},
};

Ref<UIWidget> LockedToPicture(UIWidget::AspectRatioSource source, std::string_view invalid) {
    const Ref<UIWidget> widget = Lua::Self<UIWidget>(invalid);
    // The widget first takes the size of its picture, so that the ratio locked next is the
    // picture's own. The caller sets one side afterwards: a picture of 200 by 100 given the width
    // 50 ends up 50 by 25.
    widget->MakePixelPerfect();
    widget->SetKeepAspectRatio(source);
    return widget;
}

}  // namespace

void LuaToScriptObject::SetScript(Ref<GameObject> object, LuaSlot event, LuaSlot function) {
    // The count includes the object itself, so the script writes two arguments after the colon.
    Lua::ArgCheck(3, R"(Usage: SetScript("type", function))");
    if (!object) throw LuaError("invalid self to method: LuaToScriptObject:SetScript");
    // A slot carries only a stack index, so the type is checked here before the value is converted
    // below.
    Lua::Require(Lua::IsType<LuaFunctionRef>(function.index), "Lua callback type must be LuaFunction!");

    const std::string name = Lua::Get<std::string>(event.index);
    const auto* handler = std::ranges::find(HANDLERS, name, &VexilScriptHandler::name);
    // A misspelt event fails loudly, whereas a known event without a binder passes and its
    // function is not kept.
    if (handler == std::end(HANDLERS)) throw std::invalid_argument("no widget event is called \"" + name + '"');
    if (handler->bind) handler->bind(object, name, Lua::Get<LuaFunctionRef>(function.index));
}

void LuaToScriptObject::GetScript() {
    // The argument count is checked and nothing is returned.
    Lua::ArgCheck(2, R"(Usage: GetScript("type"))");
}

std::string LuaToScriptObject::GetName(Ref<GameObject> object) {
    Lua::ArgCheck(1, "Usage: GetName()");
    if (!object) throw LuaError("invalid self to method: LuaToScriptObject:GetName");
    return object->name();
}

void LuaToScriptObject::SetVisible(Ref<GameObject> object, bool shown) {
    Lua::ArgCheck(2, "Usage: SetVisible(bool)");
    // The check wants a component's handle as argument 1, although the parameter is the scene
    // object that the handle stands for.
    Lua::Require(Lua::CheckTypes<Ref<Component>, bool>(1), "invalid arguments to method: Component:SetVisible");
    W4UITools::SetActive(object, shown);
}

void LuaToScriptObject::MarkParentAsChanged() {
    UITools::MarkParentAsChanged(Lua::Self<GameObject>("invalid arguments to method: GameObject:MarkAsChanged"));
}

void LuaToScriptObject::ShakePosition(Ref<Transform> node, float duration, float x, float y) {
    // A missing node raises an error here, unlike in the ready-made motions, which ignore it.
    if (!node) ThrowNullReference();
    Tweens::ShakePosition(node, duration, {x, y, 0}, SHAKE_VIBRATO, SHAKE_RANDOMNESS).SetSnapping();
}

// The first parameter is unused because Self fetches the widget from the stack. It must stay,
// since it makes alpha the second argument.
void LuaToScriptObject::SetDrawAlpha(LuaSlot /*widget*/, float alpha) {
    Lua::ArgCheck(2, "Usage: SetDrawAlpha(bool)");
    Lua::Self<UIWidget>("invalid arguments to method: Component:SetDrawAlpha")->SetAlpha(alpha);
}

void LuaToScriptObject::SetVexilDrawDepth(Ref<GameObject> object, int depth, LuaSlot child) {
    // If no widget is found, the call does nothing and raises no error.
    if (const auto widget = GetSelfComponent<UIWidget>(object, child)) widget->SetDepth(depth);
}

void LuaToScriptObject::SetBaseOnWidth(LuaSlot /*widget*/, int width) {
    LockedToPicture(UIWidget::AspectRatioSource::BasedOnWidth, "invalid arguments to method: Component:SetBaseOnWidth")
        ->SetWidth(width);
}

void LuaToScriptObject::SetBaseOnHeight(LuaSlot /*widget*/, int height) {
    LockedToPicture(UIWidget::AspectRatioSource::BasedOnHeight,
                    "invalid arguments to method: Component:SetBaseOnHeight")
        ->SetHeight(height);
}
