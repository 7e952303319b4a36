/*
 * Registers shaders and materials as asset types, makes the built-in shaders and keeps a
 * material's named values. The registered fields serve both for reading documents and for
 * CopyFrom. The main texture has a member of its own, while floats and other textures set by name
 * go into maps.
 */
#include "platform/engine/assets/material.h"

// The argument only picks the overload. FieldCodec looks names up here, so a document may say
// "Gray" instead of 1; a name not listed is refused.
EnumTable<Shader::Effect> EnumNames(Shader::Effect) {
    using enum Shader::Effect;
    return {{"Plain", Plain}, {"Gray", Gray}, {"Bright", Bright}, {"FlowLight", FlowLight}, {"Sheet", Sheet}};
}

EnumTable<Shader::Blend> EnumNames(Shader::Blend) {
    return {{"Alpha", Shader::Blend::Alpha}, {"Additive", Shader::Blend::Additive}};
}

REGISTER_TYPE(Shader, Asset, "Kestrix.Shader") {
    type.Field("shaderName", &Shader::shaderName)
        .Field("effect", &Shader::effect)
        .Field("blend", &Shader::blend)
        .Field("isSupported", &Shader::isSupported);
}

REGISTER_TYPE(Material, Asset, "Kestrix.Material") {
    type.Field("shader", &Material::shader)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("color", &Material::color)
        .Field("renderQueue", &Material::renderQueue)
        .Field("floats", &Material::mFloats)
        .Field("textures", &Material::mTextures);
}

Hold<Shader> Shader::Find(std::string_view name) {
    struct BuiltIn {
        std::string_view name;
        Effect effect;
        Blend blend;
        Ref<Shader> made = {};
    };
    static BuiltIn builtIns[] = {
        {DEFAULT, Effect::Plain, Blend::Alpha},
        {"Unlit/GrayShader", Effect::Gray, Blend::Alpha},
        {"Unlit/BrightShader", Effect::Bright, Blend::Alpha},
        {"Unlit/EffectFlowLight", Effect::FlowLight, Blend::Alpha},
        {"Particles/Additive", Effect::Plain, Blend::Additive},
        {"Particles/Sheet", Effect::Sheet, Blend::Alpha},
        {"Particles/Sheet Additive", Effect::Sheet, Blend::Additive},
    };
    BuiltIn* const found = std::ranges::find(builtIns, name, &BuiltIn::name);
    if (found == std::end(builtIns)) return {};
    // The table lasts for the whole run, so later calls share the shader made first, and a new one
    // is made only when this reference is empty.
    if (!found->made) {
        found->made = Assets::Create<Shader>();
        found->made->shaderName = name;
        found->made->effect = found->effect;
        found->made->blend = found->blend;
    }
    return found->made;
}

void Material::CopyFrom(const Material& other) {
    // Copies what is registered above, so a new member must be added there too. The empty map
    // redirects no references.
    GetType().CopyFields(*this, other, {});
}

bool Material::HasProperty(std::string_view property) const {
    if (property == MAIN_TEXTURE || mFloats.contains(property) || mTextures.contains(property)) return true;
    // A material without a shader counts as Plain. Under Sheet, "_Index" exists even before it is
    // set, and GetFloat then gives 0.
    switch (shader ? shader->effect : Shader::Effect::Plain) {
        case Shader::Effect::Sheet: return property == "_SizeX" || property == "_SizeY" || property == "_Index";
        case Shader::Effect::FlowLight: return property == "_IsOpenFlowLight" || property == "_FlowLightOffset";
        default: return false;
    }
}

float Material::GetFloat(std::string_view property) const {
    const auto found = mFloats.find(property);
    return found == mFloats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view property, float value) {
    const auto found = mFloats.find(property);
    (found == mFloats.end() ? mFloats[std::string(property)] : found->second) = value;
}

// Setting an empty texture under another name still leaves an entry in the map, so HasProperty
// keeps answering true for it.
void Material::SetTexture(std::string_view property, Hold<Texture> texture) {
    (property == MAIN_TEXTURE ? mainTexture : mTextures[std::string(property)]) = std::move(texture);
}
