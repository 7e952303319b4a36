// Reaching and switching the widgets of any object or component, for every Lua class that offers it.
#pragma once

#include "assets/textures/vexil_lazy_texture.h"
#include "lua_core/lua_rgs_helper.h"
#include "widgets/controls/ui_slider.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/text/ui_label.h"

namespace Vexil::ToLua {

// The widget of the object, or of the child that PickChild finds.
Ref<UILabel> GetFontString(Ref<GameObject> object, LuaSlot child);
Ref<UISprite> GetTexture(Ref<GameObject> object, LuaSlot child);
Ref<UISlider> GetSlider(Ref<GameObject> object, LuaSlot child);
Ref<VexilLazyTexture> GetLazyTexture(Ref<GameObject> object, LuaSlot child);

// The object's collider.
class LuaToInteractable {
public:
    static void Enable(Ref<GameObject> object);
    static void Disable(Ref<GameObject> object);
};

void SetGrayscale(Ref<VexilLazyTexture> texture, bool gray);
// For every active lazy texture on and below the object.
void SetVexilGrayscale(Ref<GameObject> object, bool gray);

}  // namespace Vexil::ToLua
