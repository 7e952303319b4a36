// References by name that the asset manager binds when it loads a template, a material or a mesh.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/material.h"
#include "platform/engine/assets/mesh.h"
#include "platform/engine/scene.h"

namespace Ostrel::SceneRefPath {

inline constexpr std::string_view MatRefPath = "Assets/Artists/Scene/_Material/";
inline constexpr std::string_view FbxRefPath = "Assets/Artists/Scene/_Mesh/";

}  // namespace Ostrel::SceneRefPath

// On a template's root:
//
//     "PrefabRef": {"objData": [{"obj": "Body:MeshFilter", "type": "MeshFilter", "fileUrl": "Cube"}]}
class PrefabRef final : public Component {
public:
    enum class ObjType : std::uint8_t {
        Material = 0,
        Animation = 1,
        MeshFilter = 2,
        Animator = 3,
        SkinnedMesh = 4,
        ParticleMesh = 5,
        VexilTexture = 7,
        AnimationAdd = 8,
        VexilMaterial = 9,
        Texture = 10,
        ParticleShapeMesh = 11,
    };

    struct ObjData {
        static void Describe(RecordFields<ObjData>& fields);

        // Meshes and materials lie in the folders of SceneRefPath.
        std::string fullName() const;

        Ref<Component> obj;
        std::string fileUrl;
        ObjType type = ObjType::Material;
    };

    // Nothing when the asset is no template, or has none.
    static Ref<PrefabRef> Of(Ref<Object> asset);

    // Loads and binds every record, then removes this component. Throws at a record whose target, clip or
    // particle mesh is of the wrong kind.
    void PreLoad();

    std::vector<ObjData> objData;
};

EnumTable<PrefabRef::ObjType> EnumNames(PrefabRef::ObjType);

// Loading one gives its material, with the textures bound.
class MaterialRef final : public Asset {
public:
    struct TextureData {
        static void Describe(RecordFields<TextureData>& fields);

        // The material's property, and the texture's asset name.
        std::string mKey;
        std::string mValue;
    };

    // The name is for the messages.
    Hold<Material> Load(std::string_view name) const;

    Hold<Material> mMaterial;
    std::vector<TextureData> mTextures;
};

// Loading one gives its mesh.
class MeshRef final : public Asset {
public:
    Hold<Mesh> mMesh;
};
