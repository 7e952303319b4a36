// The catalogue's entries: where the asset of a name lives, and the object that was last loaded for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/core/object.h"
#include "platform/pack/library.h"

namespace Ostrel {

enum class SourceType : std::uint8_t { Resources, AssetBundle, Package };
enum class Vlk3FileType : std::uint8_t { Raw, AssetBundle, Texture2D };
// What is done to an object once it is loaded. None is decided by the object itself.
enum class LoadType : std::uint8_t { None, Common, Fbx, FbxRef, MaterialRef, PrefabRef };

// An open pack.
struct PackageInfo {
    Pack::Handle handle = nullptr;
    // The file that holds the pack, and where in it the pack begins.
    std::string fileUri;
    std::int32_t offset = 0;
};

class Vlk3AssetInfo {
public:
    // A failed name is not tried again.
    bool failed() const { return mFailed; }
    void MarkFail() { mFailed = true; }
    // A cached entry keeps its object from the unloading of unused assets.
    bool cacheState() const { return mCached; }
    void SetCacheState(bool cached);

    // The committed object; nothing once it is destroyed or, if it is a raw asset, disposed.
    Ref<Object> heldAsset() const;
    // What a load gives without going to the source: the committed object, or an empty one for a failed entry.
    std::optional<Ref<Object>> CheckVlk3AssetInfo() const;
    // Forgets an object that is gone.
    void validate();

    // Applies the post-load kind and remembers the result, unless an earlier object is still there: that one stays.
    // Nothing marks the entry failed.
    Hold<Object> Commit(Hold<Object> loaded);
    void VerifyLoadType(Ref<Object> loaded);

    std::string name;
    LoadType assetType = LoadType::None;
    SourceType sourceType = SourceType::Resources;
    Vlk3FileType fileType = Vlk3FileType::Raw;
    // The number of the bundle or pack, and of the asset in it.
    std::size_t sourceData = 0;
    std::int32_t fileData = 0;

private:
    Hold<Object> VerifyLoadObject(Hold<Object> loaded);
    void AllocateHandle(Ref<Object> asset);

    bool mFailed = false;
    bool mCached = false;
    Ref<Object> assetHandle;
    Hold<Object> mCachedAsset;
};

// Names are hashed, compared and sorted as if their ASCII letters were upper case.
struct AssetNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct AssetNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};
struct AssetNameComparer {
    bool operator()(std::string_view a, std::string_view b) const;
};

// Its entries never move.
using AssetInfoTable = std::unordered_map<std::string, Vlk3AssetInfo, AssetNameHash, AssetNameEqual>;

}  // namespace Ostrel
