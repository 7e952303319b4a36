/*
 * Turns what a load gives into the object that an entry keeps, and defines how names match without
 * regard to ASCII case. Commit unwraps the loaded object by its kind and remembers the result,
 * from which CheckVlk3AssetInfo answers later requests. Both look through heldAsset, so a
 * destroyed or disposed object counts as absent.
 */
#include "assets/catalogue/asset_info.h"

#include <algorithm>

#include "assets/loading/asset_refs.h"
#include "assets/loading/raw_asset.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/parts/mesh_parts.h"
#include "platform/pack/ascii.h"

namespace Ostrel {
namespace {

// Unsigned, so that a byte of 0x80 or more does not turn negative in the hash or the sort where
// char is signed.
unsigned char Fold(char letter) {
    return static_cast<unsigned char>(UpperLetter(letter));
}

Ref<Mesh> MeshOf(Ref<Object> model) {
    const Ref<GameObject> object = model.As<GameObject>();
    if (!object) return model.As<Mesh>();
    const Ref<MeshFilter> filter = object->GetComponent<MeshFilter>();
    return filter ? Ref<Mesh>(filter->sharedMesh) : nullptr;
}

}  // namespace

// FNV-1a.
std::size_t AssetNameHash::operator()(std::string_view name) const {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Folding before mixing gives names that AssetNameEqual calls equal the same hash, as the
    // table requires.
    for (const char letter : name) hash = (hash ^ Fold(letter)) * 0x100000001b3;
    return hash;
}

bool AssetNameEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualsIgnoreCase(a, b);
}

bool AssetNameComparer::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, Fold, Fold);
}

void Vlk3AssetInfo::SetCacheState(bool cached) {
    mCached = cached;
    // mCached is set first, because AllocateHandle reads it to decide whether mCachedAsset holds
    // the object.
    AllocateHandle(heldAsset());
}

Ref<Object> Vlk3AssetInfo::heldAsset() const {
    const Ref<RawAsset> raw = assetHandle.As<RawAsset>();
    return raw && raw->isDisposed() ? nullptr : assetHandle;
}

std::optional<Ref<Object>> Vlk3AssetInfo::CheckVlk3AssetInfo() const {
    if (mFailed) return Ref<Object>();
    if (const Ref<Object> held = heldAsset()) return held;
    return std::nullopt;
}

void Vlk3AssetInfo::validate() {
    // Also empties mCachedAsset, so a disposed raw asset is no longer held.
    if (!heldAsset()) AllocateHandle(nullptr);
}

void Vlk3AssetInfo::AllocateHandle(Ref<Object> asset) {
    assetHandle = asset;
    mCachedAsset = mCached ? asset : nullptr;
}

Hold<Object> Vlk3AssetInfo::Commit(Hold<Object> loaded) {
    // Of two loads of one name the first to commit wins, and a later empty result does not mark
    // the entry failed.
    if (const Ref<Object> earlier = heldAsset()) return earlier;
    if (!loaded) {
        MarkFail();
        FWDebugUtil::LogError("Asset Error : Commit null {0}", name);
        return {};
    }
    const Hold<Object> asset = VerifyLoadObject(loaded);
    if (!asset) {
        MarkFail();
        FWDebugUtil::LogError("Asset error : Commit Verify null {0}", name);
        return {};
    }
    AllocateHandle(asset);
    return asset;
}

void Vlk3AssetInfo::VerifyLoadType(Ref<Object> loaded) {
    if (assetType != LoadType::None) return;
    if (loaded.As<MaterialRef>()) {
        assetType = LoadType::MaterialRef;
    } else {
        assetType = loaded.As<MeshRef>() ? LoadType::FbxRef : LoadType::Common;
    }
}

Hold<Object> Vlk3AssetInfo::VerifyLoadObject(Hold<Object> loaded) {
    // Settles a kind of None before the switch; a kind that the pack has set stays.
    VerifyLoadType(loaded);
    switch (assetType) {
        case LoadType::Fbx: {
            const Ref<Mesh> mesh = MeshOf(loaded);
            // A model without a mesh gives null here, which Commit records as a failure.
            if (mesh) mesh->SetName(name);
            return mesh;
        }
        case LoadType::FbxRef:
            if (const auto meshRef = loaded.As<MeshRef>()) return meshRef->mMesh;
            break;
        case LoadType::MaterialRef:
            if (const auto materialRef = loaded.As<MaterialRef>()) return materialRef->Load(name);
            break;
        case LoadType::PrefabRef:
            if (const auto prefabRef = PrefabRef::Of(loaded)) prefabRef->PreLoad();
            break;
        default: break;
    }
    return loaded;
}

}  // namespace Ostrel
