// The module ScrollView, and the Lua classes of the two kinds of list.
#include "lua_api/widgets/widget_classes.h"
#include "lua_core/lua_rgs_helper.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/scroll_settings.h"
#include "ui/scroll/scroll_surface.h"
#include "ui/scroll/scroll_view.h"

namespace Vexil::ToLua {
namespace {

using Objects = V7UIScrollObjects;
using Endless = V7UIScrollEndless;

// Pairs a script-visible name with the member it sets, as a pointer to member, so that one setter
// body in LuaToScrollObjects::Register serves the whole table.
struct DragCallback {
    const char* name;
    std::function<void()> Objects::* delegate;
};

// Register walks this table, so a new entry is enough to give scripts another property. The names
// are part of the script interface.
constexpr DragCallback DRAG_CALLBACKS[] = {
    {"OnDragWithinBounds", &Objects::onDragWithinBounds},
    {"OnDragWhenStarted", &Objects::onDragWhenStarted},
    {"OnDragWhenFinished", &Objects::onDragWhenFinished},
    {"OnDragAfterRecycle", &Objects::onDragAfterRecycle},
};

// The list sits on the object that the area's settings name as tabGo, not on the area itself. Null
// comes back when the settings, tabGo or the List component is missing; the area itself must
// exist.
template <class List>
Ref<List> ListOf(Ref<GameObject> area) {
    const Ref<V7SVSettings> settings = area->GetComponent<V7SVSettings>();
    return settings && settings->tabGo ? settings->tabGo->GetComponent<List>() : nullptr;
}

// Does nothing when the area has no endless list. Only the field is stored here; no repositioning
// is asked for.
void SetCardSpacing(Ref<GameObject> area, int spacing) {
    if (const Ref<Endless> list = ListOf<Endless>(area)) list->spacing = spacing;
}

void SetScrollWheelFactor(Ref<GameObject> area, float factor) {
    const Ref<V7SVSettings> settings = area->GetComponent<V7SVSettings>();
    if (!settings) return;
    // The view is looked up from tabGo through its parents, because the settings hold no direct
    // reference that is used here.
    const auto view = settings->tabGo->gameObject()->GetComponentInParent<V7UIScrollView>();
    if (view) view->scrollWheelFactor = factor;
}

// The bounds are invalidated before the restriction, so that it does not work from bounds that
// were measured earlier.
void SetRestrictBounds(Ref<Objects> list, bool instant) {
    list->scrollView()->InvalidateBounds();
    list->scrollView()->RestrictWithinBounds(instant);
}

// ForceAwake has to run before Init, since a script may call this before the list has awakened by
// itself.
void InitEndless(Ref<Endless> list) {
    list->ForceAwake();
    list->Init();
}

void SetOnDragingPage(Ref<Endless> list, std::optional<LuaFunctionRef> function) {
    // An empty optional leaves the earlier callback in place. The delegate is made for one int
    // argument.
    if (function) list->onDragingPage = Lua::MakeDelegateV<int>(*function);
}

}  // namespace

// GetIsNearest answers false for a null slot instead of calling into it. GO_index has no setter,
// so scripts can only read it.
void LuaToScrollSurface::Register() {
    Lua::RgsClass<ScrollSurface, Component>("ScrollSurface")
        .ClassType()
        .FunctionX("ResetItem", &ScrollSurface::ResetItem,
                   {.invalid = "invalid arguments to method: ScrollSurface.ResetItem"})
        .FunctionX("GetIsNearest", [](Ref<ScrollSurface> slot) { return slot && slot->GetIsNearest(); })
        .PropertyX("GO_index", &ScrollSurface::gid, nullptr,
                   {.invalid = "invalid arguments to method: ScrollSurface.gid"});
}

// These functions take the area's object and find the list behind it on each call. The two getters
// hand out the list itself, for the methods of ScrollEndless and ScrollObjects.
void LuaToScrollView::Register() {
    Lua::RgsM("ScrollView")
        .FunctionX("SetCardSpacing", SetCardSpacing)
        .FunctionX("SetScrollWheelFactor", SetScrollWheelFactor)
        .FunctionX("GetScrollEndless", ListOf<Endless>)
        .FunctionX("GetScrollObjects", ListOf<Objects>);
}

void LuaToScrollObjects::Register() {
    // The scope is kept in a variable because the loop below adds more properties after the chain
    // has ended.
    LuaScope scope = Lua::RgsClass<Objects, Component>("ScrollObjects");
    scope.ClassType()
        .FunctionX("Init", &Objects::Init)
        .FunctionX("ResetPosition", &Objects::ResetPosition)
        .FunctionX("RepositionNow", &Objects::RepositionNow)
        .FunctionX("ConstrainOffset", [](Ref<Objects> list) { return list->scrollView()->ConstrainOffset(); },
                   {.invalid = "invalid arguments to method: ScrollObjects.ConstraitOffset"})
        .FunctionX("SetRestrictBounds", SetRestrictBounds)
        .FunctionX("RestrainScroll", &Objects::RestrainScroll);
    for (const DragCallback& callback : DRAG_CALLBACKS) {
        // The getter is null, so the property can be written but not read. The lambda copies the
        // table entry, as it runs long after the loop.
        scope.Property(callback.name, nullptr, [callback](Ref<Objects> list, LuaFunctionRef function) {
            // SetScriptFunc has to come first, because the next line moves the function away.
            list->SetScriptFunc(callback.name, function);
            *list.*callback.delegate = Lua::MakeDelegateV<>(std::move(function));
        });
    }
}

// Init is bound to InitEndless rather than to the member, so scripts get the awakening step as
// well. OnDragingPage can only be written.
void LuaToScrollEndless::Register() {
    Lua::RgsClass<Endless, Component>("ScrollEndless")
        .ClassType()
        .ReportAs("V7UIScrollEndless")
        .FunctionX("Init", InitEndless)
        .FunctionX("ResetPosition", &Endless::ResetPosition)
        .FunctionX("GetTab", &Endless::GetTab)
        .FunctionX("SetCapacity", &Endless::SetCapacity)
        .FunctionX("SetDragScroll", &Endless::SetDragScroll)
        .FunctionX("SetDragMomentum", &Endless::SetDragMomentum)
        .FunctionX("SetCenterOnIndex", &Endless::SetCenterOnIndex)
        .FunctionX("SetCenterOnChild", &Endless::SetCenterOnChild)
        .FunctionX("SetGapOnSurface", &Endless::SetGapOnSurf)
        .FunctionX("RestrainScroll", &Endless::RestrainScroll)
        .PropertyX("GO_capa", &Endless::Capa)
        .Property("OnDragingPage", nullptr, SetOnDragingPage);
}

}  // namespace Vexil::ToLua
