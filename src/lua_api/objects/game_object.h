// The names Kestrix.* are fixed, since scripts and templates name the engine's classes so.
// The Lua classes Kestrix.Object and Kestrix.GameObject. A component's handle may stand for its scene object.
// docs/lua-api.md lists the members.
#pragma once

#include <optional>
#include <tuple>

#include "platform/engine/scene.h"

class LuaScope;

class LuaToGameObject {
public:
    static void Register();

    // What the widget classes share with the scene object's.
    static void SetPosition(Ref<Transform> node, float x, float y, std::optional<float> z);
    static std::tuple<float, float, float> GetPosition(Ref<Transform> node);
    static void TweenVexilPopScale(Ref<GameObject> object, std::optional<float> factor);
    // These add GO_index and GO_depth to a class.
    static LuaScope& AddIndex(LuaScope& scope);
    static LuaScope& AddDepth(LuaScope& scope);

private:
    static void AddTweens(LuaScope& scope);
};
