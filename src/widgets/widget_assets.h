// What the widgets need of the asset manager, which lies above them.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/assets/material.h"

class UIAtlas;

// The methods of this class itself serve while nothing is installed: they know only the engine's shaders.
class WidgetAssets {
public:
    static constexpr std::string_view DRAW_MATERIAL_PREFIX = "[Vexil] ";

    virtual ~WidgetAssets() = default;

    static WidgetAssets& Get();
    // Not owned; null takes it out again.
    static void Install(WidgetAssets* assets);

    // Synchronously, by asset name; nothing when that fails.
    virtual Hold<Material> LoadMaterial(const std::string& uri);
    // A lazy atlas has just loaded its material.
    virtual void RegisterLazyAtlas(Ref<UIAtlas> atlas);
    virtual Hold<Shader> FindShader(std::string_view name);
    // The name of a draw call's own material: the prefix, then the name of the material or shader it is made from.
    virtual std::string NameDrawMaterial(Ref<Asset> source);
};
