/*
 * Fetches widgets for the Lua bindings and switches their interaction and their gray look. The
 * getters hand an object and a Lua slot to PickComponent, three of them after a check of the
 * arguments in PickWidget. Graying swaps the shader of a lazy texture, either for one texture or
 * for a whole hierarchy.
 */
#include "lua_api/widgets/widget_access.h"

#include "assets/textures/vexil_shader_mgr.h"
#include "lua_api/objects/arguments.h"
#include "lua_api/objects/helper_components.h"

namespace Vexil::ToLua {
namespace {

// Gray, and normal.
constexpr std::array<std::string_view, 2> STATUS_shader{"Unlit/GrayShader", Shader::DEFAULT};

template <class T>
Ref<T> PickWidget(Ref<GameObject> object, LuaSlot child, std::string_view missing) {
    // Raises the text only if the object is null and the slot holds no string; either one is
    // enough to go on.
    Lua::Require(object || Lua::IsType<std::string>(child.index), missing);
    return PickComponent<T>(object, child);
}

}  // namespace

Ref<UILabel> GetFontString(Ref<GameObject> object, LuaSlot child) {
    return PickWidget<UILabel>(object, child, "Cann't find text arguments: Component:GetFontString");
}

Ref<UISprite> GetTexture(Ref<GameObject> object, LuaSlot child) {
    return PickWidget<UISprite>(object, child, "Cann't find texture arguments: GameObject:GetTexture");
}

Ref<UISlider> GetSlider(Ref<GameObject> object, LuaSlot child) {
    return PickWidget<UISlider>(object, child, "Cann't find texture arguments: GameObject:GetSlider");
}

// Goes past PickWidget, so no message of its own is raised for missing arguments.
Ref<VexilLazyTexture> GetLazyTexture(Ref<GameObject> object, LuaSlot child) {
    return PickComponent<VexilLazyTexture>(object, child);
}

void LuaToInteractable::Enable(Ref<GameObject> object) {
    InteractableComponent::CheckArg(object)->SetInteractable(true);
}

void LuaToInteractable::Disable(Ref<GameObject> object) {
    InteractableComponent::CheckArg(object)->SetInteractable(false);
}

void SetGrayscale(Ref<VexilLazyTexture> texture, bool gray) {
    // The index depends on the order of STATUS_shader: 0 is gray, 1 is normal.
    texture->SetShader(VexilShaderMgr::Load(STATUS_shader[gray ? 0 : 1]));
}

// An object without lazy textures is left as it is.
void SetVexilGrayscale(Ref<GameObject> object, bool gray) {
    for (const auto& texture : object->GetComponentsInChildren<VexilLazyTexture>()) SetGrayscale(texture, gray);
}

}  // namespace Vexil::ToLua
