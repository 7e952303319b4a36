// The functions that several Lua classes offer under the same names. Each checks its own arguments.
#pragma once

#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/scene.h"

class LuaToScriptObject {
public:
    // A second function for the same event replaces the first.
    static void SetScript(Ref<GameObject> object, LuaSlot event, LuaSlot function);
    // Bound functions cannot be read back.
    static void GetScript();
    static std::string GetName(Ref<GameObject> object);
    static void SetVisible(Ref<GameObject> object, bool shown);
    static void MarkParentAsChanged();
    static void ShakePosition(Ref<Transform> node, float duration, float x, float y);

    static void SetDrawAlpha(LuaSlot widget, float alpha);
    static void SetVexilDrawDepth(Ref<GameObject> object, int depth, LuaSlot child);
    // The other side follows the shape of the picture.
    static void SetBaseOnWidth(LuaSlot widget, int width);
    static void SetBaseOnHeight(LuaSlot widget, int height);
};
