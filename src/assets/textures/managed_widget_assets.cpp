/*
 * Routes the widget toolkit's requests for materials, shaders and lazy atlases to the asset
 * bundles, the shader table and the texture pool, once Install has run.
 */
#include "assets/textures/managed_widget_assets.h"

#include "assets/asset_bundle_manager.h"
#include "assets/pools/asset_pool_manager.h"
#include "assets/textures/vexil_shader_mgr.h"
#include "widgets/sprites/ui_atlas.h"

void ManagedWidgetAssets::Install() {
    // Static, because the toolkit is handed a pointer to it.
    static ManagedWidgetAssets assets;
    WidgetAssets::Install(&assets);
}

Hold<Material> ManagedWidgetAssets::LoadMaterial(const std::string& uri) {
    return Ostrel::AssetBundleManager::Load<Material>(uri);
}

void ManagedWidgetAssets::RegisterLazyAtlas(Ref<UIAtlas> atlas) {
    if (AssetPool_Texture* pool = AssetPoolManager::texturesPool()) pool->RegisterLazyAtlas(atlas);
}

Hold<Shader> ManagedWidgetAssets::FindShader(std::string_view name) {
    return VexilShaderMgr::Load(name);
}
