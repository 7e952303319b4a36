/*
 * Maps shader names to packaged asset paths through a table that is built once, on the first
 * lookup by name. A name that is not in the table, or whose packaged shader is missing or
 * unsupported, goes to Shader::Find.
 */
#include "assets/textures/vexil_shader_mgr.h"

#include "assets/asset_bundle_manager.h"
#include "foundation/containers/text_map.h"

namespace {

// Each also has the variants for one, two and three clipping panels.
struct ShaderFamily {
    std::string_view name;
    // Stands only in the asset's file name, not in the shader's name.
    std::string_view filePrefix;
    bool hasTextureClip = false;
};

constexpr std::string_view UNLIT = "Unlit - ";
constexpr ShaderFamily FAMILIES[] = {
    {"BrightShader", ""},
    {"GrayShader", ""},
    {"Premultiplied Colored", UNLIT, true},
    {"Text", UNLIT, true},
    {"Transparent Colored", UNLIT, true},
    {"Transparent Masked", UNLIT},
    {"Transparent Packed", UNLIT},
};

TextMap<std::string> MakeShader2Path() {
    TextMap<std::string> paths;
    const auto add = [&](std::string_view folder, std::string_view filePrefix, std::string_view name) {
        paths[fmt::format("{}{}", folder, name)] = fmt::format("gl-shader/Vexil/{}{}", filePrefix, name);
    };
    // Text, for example, gives "Unlit/Text" for "gl-shader/Vexil/Unlit - Text", then
    // "Hidden/Unlit/Text 1" to "Hidden/Unlit/Text 3", and "Hidden/Unlit/Text (TextureClip)".
    for (const auto& [name, filePrefix, hasTextureClip] : FAMILIES) {
        add("Unlit/", filePrefix, name);
        for (const int clips : {1, 2, 3}) add("Hidden/Unlit/", filePrefix, fmt::format("{} {}", name, clips));
        if (hasTextureClip) add("Hidden/Unlit/", filePrefix, fmt::format("{} (TextureClip)", name));
    }
    // These two have no numbered clip variants, so they stand outside the families.
    add("Unlit/", UNLIT, "Transparent Colored (Packed) (TextureClip)");
    add("Unlit/", "", "EffectFlowLight");
    return paths;
}

}  // namespace

Hold<Shader> VexilShaderMgr::Load(std::string_view name, bool fullPath) {
    using Ostrel::AssetBundleManager;
    // A full path skips the table, the support check and the fallback.
    if (fullPath) return AssetBundleManager::Load<Shader>(name);

    static const TextMap<std::string> mShader2Path = MakeShader2Path();
    if (const auto path = mShader2Path.find(name); path != mShader2Path.end()) {
        const Hold<Shader> packaged = AssetBundleManager::Load<Shader>(path->second);
        if (packaged && packaged->isSupported) return packaged;
    }
    return Shader::Find(name);
}
