#include "lua_api/widgets/widget_access.h"

#include "assets/textures/vexil_shader_mgr.h"
#include "lua_api/objects/arguments.h"
#include "lua_api/objects/helper_components.h"

namespace Vexil::ToLua {
namespace {

constexpr std::string_view GRAY_SHADER = "Unlit/GrayShader";

template <class T>
Ref<T> PickWidget(Ref<GameObject> object, LuaSlot child, std::string_view missing) {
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
    texture->SetShader(VexilShaderMgr::Load(gray ? GRAY_SHADER : Shader::DEFAULT));
}

void SetVexilGrayscale(Ref<GameObject> object, bool gray) {
    for (const auto& texture : object->GetComponentsInChildren<VexilLazyTexture>()) SetGrayscale(texture, gray);
}

}  // namespace Vexil::ToLua
