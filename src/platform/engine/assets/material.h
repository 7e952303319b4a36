// Shaders and materials: how a texture is put on the screen.
#pragma once

#include <string_view>

#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/texture.h"
#include "platform/engine/core/types.h"

// One of a few fixed ways to draw. Each multiplies the texture by the vertex colour and the material's colour.
class Shader final : public Asset {
public:
    enum class Effect : std::uint8_t {
        Plain,
        Gray,
        Bright,
        // While "_IsOpenFlowLight" is 1, a band of light lies across the texture at u = "_FlowLightOffset".
        FlowLight,
        // Shows frame "_Index" of a sheet of "_SizeX" by "_SizeY" frames, counted from the top left.
        Sheet,
    };
    enum class Blend : std::uint8_t { Alpha, Additive };

    static constexpr std::string_view DEFAULT = "Unlit/Transparent Colored";

    // A built-in shader, or nothing: DEFAULT, "Unlit/GrayShader", "Unlit/BrightShader", "Unlit/EffectFlowLight",
    // "Particles/Additive", "Particles/Sheet" and "Particles/Sheet Additive". Documents may name these too.
    static Hold<Shader> Find(std::string_view name);

    // A packaged shader says in "shaderName" which shader it is, whatever its file is called.
    const std::string& name() const override { return shaderName.empty() ? Asset::name() : shaderName; }

    std::string shaderName;
    Effect effect = Effect::Plain;
    Blend blend = Blend::Alpha;
    bool isSupported = true;
};

class Material final : public Asset {
public:
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr int DEFAULT_QUEUE = 3000;

    Material() = default;
    explicit Material(Hold<Shader> itsShader) : shader(std::move(itsShader)) {}

    // Takes over everything but the name.
    void CopyFrom(const Material& other);
    // "_MainTex", those of the shader's effect, and those that were set.
    bool HasProperty(std::string_view property) const;
    // 0 for an unknown one.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    void SetTexture(std::string_view property, Hold<Texture> texture);

    // None draws plain.
    Hold<Shader> shader;
    Hold<Texture> mainTexture;
    // The texture repeats where these move the coordinates outside 0..1.
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1};
    Color color;
    // Lower queues are drawn first; -1 leaves it to whoever draws with the material.
    int renderQueue = -1;

private:
    friend TypeDescription<Material>;

    NamedValues<float> mFloats;
    NamedValues<Hold<Texture>> mTextures;
};
