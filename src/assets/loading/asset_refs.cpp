/*
 * Turns references by name into bound engine objects. PrefabRef::PreLoad walks a template's
 * records, builds each asset name with fullName, loads it and lets LoadData attach it to the part
 * that the record's type calls for. MaterialRef::Load does the same for the textures of one
 * material. Both load synchronously; the bundle request queue asks for the same names beforehand,
 * so that the assets can be there by then. A missing asset is logged and skipped, while a part of
 * the wrong kind throws.
 */
#include "assets/loading/asset_refs.h"

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/draw/particle_system.h"
#include "platform/engine/parts/mesh_parts.h"
#include "widgets/sprites/ui_texture.h"

using Ostrel::AssetBundleManager;
using ObjType = PrefabRef::ObjType;

namespace {

// Turns a failed cast into an exception that names the asset, so that callers can use the result
// without a null check.
template <class T>
Ref<T> Require(Ref<Object> object, const std::string& assetUri) {
    const Ref<T> typed = object.As<T>();
    if (!typed) throw std::invalid_argument("PrefabRef cannot bind " + assetUri + ": a part is of the wrong kind");
    return typed;
}

// The default clip is also entered under its name. Of two default clips the later one wins, and a
// clip whose name is taken replaces the earlier entry.
void BindClip(Ref<Animation> animation, Ref<AnimationClip> clip, bool asDefault) {
    if (asDefault) animation->clip = clip;
    animation->clips[clip->name()] = clip;
}

// An unreadable mesh is no exception: the particle system keeps the mesh it had, and the remaining
// records are still bound.
void BindParticleMesh(Ref<ParticleSystem> particles, Ref<Mesh> mesh, const std::string& assetUri) {
    if (!mesh->isReadable) {
        FWDebugUtil::LogError("mesh depends by {0} is not readable : {1}", particles->name(), assetUri);
        return;
    }
    particles->mesh = mesh;
}

// The target's kind is checked wherever something is bound. The asset's kind is checked just for
// clips and particle meshes, because their helpers read from the asset; elsewhere the result of As
// is passed on unchecked.
void LoadData(Ref<Object> target, ObjType type, Ref<Object> asset, const std::string& uri) {
    switch (type) {
        case ObjType::Material: Require<Renderer>(target, uri)->SetSharedMaterial(asset.As<Material>()); break;
        case ObjType::Animation:
        case ObjType::AnimationAdd:
            BindClip(Require<Animation>(target, uri), Require<AnimationClip>(asset, uri), type == ObjType::Animation);
            break;
        case ObjType::MeshFilter: Require<MeshFilter>(target, uri)->sharedMesh = asset.As<Mesh>(); break;
        case ObjType::Animator: Require<Animator>(target, uri)->controller = asset.As<AnimatorController>(); break;
        case ObjType::SkinnedMesh: Require<SkinnedMeshRenderer>(target, uri)->sharedMesh = asset.As<Mesh>(); break;
        case ObjType::ParticleMesh:
            BindParticleMesh(Require<ParticleSystem>(target, uri), Require<Mesh>(asset, uri), uri);
            break;
        case ObjType::VexilTexture: Require<UITexture>(target, uri)->SetMainTexture(asset.As<Texture>()); break;
        case ObjType::VexilMaterial: Require<UITextureBase>(target, uri)->SetMaterial(asset.As<Material>()); break;
        case ObjType::ParticleShapeMesh: Require<ParticleSystem>(target, uri)->shapeMesh = asset.As<Mesh>(); break;
        // The record's asset has been loaded by now, but there is no part to bind it to.
        case ObjType::Texture: break;
    }
}

}  // namespace

// Records give their type by these names, so renaming one breaks the templates that use it.
EnumTable<ObjType> EnumNames(ObjType) {
    return {{"Material", ObjType::Material},
            {"Animation", ObjType::Animation},
            {"MeshFilter", ObjType::MeshFilter},
            {"Animator", ObjType::Animator},
            {"SkinnedMesh", ObjType::SkinnedMesh},
            {"ParticleMesh", ObjType::ParticleMesh},
            {"VexilTexture", ObjType::VexilTexture},
            {"AnimationAdd", ObjType::AnimationAdd},
            {"VexilMaterial", ObjType::VexilMaterial},
            {"Texture", ObjType::Texture},
            {"ParticleShapeMesh", ObjType::ParticleShapeMesh}};
}

void PrefabRef::ObjData::Describe(RecordFields<ObjData>& fields) {
    fields.Field("obj", &ObjData::obj).Field("fileUrl", &ObjData::fileUrl).Field("type", &ObjData::type);
}

// A MeshFilter record with fileUrl "Cube" gives "Assets/Artists/Scene/_Mesh/Cube", while an
// Animation record keeps its fileUrl unchanged. The queue waits for assets under this same name,
// so both uses must agree.
std::string PrefabRef::ObjData::fullName() const {
    switch (type) {
        case ObjType::MeshFilter:
        case ObjType::SkinnedMesh:
        case ObjType::ParticleMesh:
        case ObjType::ParticleShapeMesh:
            return AssetBundleManager::CacheConcat(Ostrel::SceneRefPath::FbxRefPath, fileUrl);
        case ObjType::Material:
        case ObjType::VexilMaterial: return AssetBundleManager::CacheConcat(Ostrel::SceneRefPath::MatRefPath, fileUrl);
        default: return fileUrl;
    }
}

Ref<PrefabRef> PrefabRef::Of(Ref<Object> asset) {
    const Ref<GameObject> object = asset.As<GameObject>();
    return object ? object->GetComponent<PrefabRef>() : nullptr;
}

void PrefabRef::PreLoad() {
    for (const ObjData& record : objData) {
        const std::string uri = record.fullName();
        if (const Hold<Object> asset = AssetBundleManager::Load(uri)) {
            LoadData(record.obj, record.type, asset, uri);
        } else {
            FWDebugUtil::LogError("PrefabRef {0}: bad asset {1}", name(), uri);
        }
    }
    // Reached only when no record threw; after an exception the records and the component stay.
    // Clearing the list means that a further call would bind nothing again.
    objData.clear();
    Destroy(this);
}

void MaterialRef::TextureData::Describe(RecordFields<TextureData>& fields) {
    fields.Field("mKey", &TextureData::mKey).Field("mValue", &TextureData::mValue);
}

// The textures are set on the referenced material itself, not on a copy, so each call binds them
// anew for all its users. When a texture is missing, the material is still returned with that
// property left as it was; without a material the result is empty.
Hold<Material> MaterialRef::Load(std::string_view name) const {
    if (!mMaterial) {
        FWDebugUtil::LogError("bad MaterialRef.mMaterial : {0} ", name);
        return {};
    }
    for (const TextureData& entry : mTextures) {
        if (const auto texture = AssetBundleManager::Load<Texture>(entry.mValue)) {
            mMaterial->SetTexture(entry.mKey, texture);
        } else {
            FWDebugUtil::LogError("MaterialRef texture {0} is bad : {1}", entry.mKey, name);
        }
    }
    return mMaterial;
}

REGISTER_TYPE(PrefabRef, Component, "PrefabRef") {
    type.Field("objData", &PrefabRef::objData);
}

REGISTER_TYPE(MaterialRef, Asset, "MaterialRef") {
    type.Field("mMaterial", &MaterialRef::mMaterial).Field("mTextures", &MaterialRef::mTextures);
}

REGISTER_TYPE(MeshRef, Asset, "MeshRef") {
    type.Field("mMesh", &MeshRef::mMesh);
}
