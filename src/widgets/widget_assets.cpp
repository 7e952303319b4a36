/*
 * Keeps one unowned pointer to the installed assets. Get looks at it on each call, so an installed
 * object must be taken out before it is destroyed, and the built-in one then answers again.
 */
#include "widgets/widget_assets.h"

#include "widgets/sprites/ui_atlas.h"

namespace {

WidgetAssets* gInstalled = nullptr;

}  // namespace

WidgetAssets& WidgetAssets::Get() {
    static WidgetAssets builtIn;
    return gInstalled ? *gInstalled : builtIn;
}

void WidgetAssets::Install(WidgetAssets* assets) {
    gInstalled = assets;
}

Hold<Material> WidgetAssets::LoadMaterial(const std::string&) {
    return {};
}

void WidgetAssets::RegisterLazyAtlas(Ref<UIAtlas>) {}

Hold<Shader> WidgetAssets::FindShader(std::string_view name) {
    return Shader::Find(name);
}

std::string WidgetAssets::NameDrawMaterial(Ref<Asset> source) {
    return std::string(DRAW_MATERIAL_PREFIX) + source->name();
}
