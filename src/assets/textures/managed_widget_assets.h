// Serves the widget toolkit's atlases and draw calls from the asset manager.
#pragma once

#include "widgets/widget_assets.h"

class ManagedWidgetAssets final : public WidgetAssets {
public:
    static void Install();

    Hold<Material> LoadMaterial(const std::string& uri) override;
    void RegisterLazyAtlas(Ref<UIAtlas> atlas) override;
    Hold<Shader> FindShader(std::string_view name) override;
};
