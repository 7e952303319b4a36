// Synchronous loads of objects.
#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/load_timer.h"
#include "foundation/containers/text_map.h"
#include "platform/engine/assets/texture.h"
#include "platform/engine/core/types.h"
#include "platform/engine/system/engine_state.h"

namespace Ostrel {
namespace {

// Joined names by prefix, then by file. CacheConcat returns references into these maps, so an
// entry must outlive their use.
struct JoinedTexts {
    TextMap<TextMap<std::string>> cacheConcatTexts2;
};

// Gives the bytes of a text asset to a RawAsset, which owns them from then on. Null gives null
// without a log line; an object of another type is logged and not returned.
Hold<Object> CheckRawAssetText(std::string_view name, Ref<Object> loaded) {
    if (!loaded) return {};
    if (const auto text = loaded.As<TextAsset>()) return Assets::Create<RawAsset>(name, RawData(text->bytes()));
    FWDebugUtil::LogError("CheckRawAssetText failed : convert {0} to RawAsset", loaded->GetType().name());
    return {};
}

// Asks the catalogue entry first and loads only when it has no answer. Without a catalogue the
// result is empty.
Hold<Object> LoadAuto(std::string_view name, bool asRawAsset) {
    Catalogue* catalogue = Catalogue::Find();
    if (!catalogue) return {};
    Vlk3AssetInfo& info = AssetBundleManager::GetAssetInfo(name);
    if (const auto answer = info.CheckVlk3AssetInfo()) return *answer;
    // The sweep may take what is loaded now along with what it was started for.
    if (AssetBundleManager::unloadUnusedAssetsRunning()) {
        FWDebugUtil::Log("Vlk3 UnloadUnusedAssets Load {0}", info.name);
    }
    // A failed load is committed too, as null, so the entry learns of every outcome that LoadSync
    // returns.
    return info.Commit(catalogue->LoadSync(info, asRawAsset));
}

}  // namespace

// Loads from the source named by the entry, without asking it for an earlier result and without
// committing the new one. That is left to the caller: LoadAuto here, BundleRequest::Commit for a
// request that was forced to be synchronous.
Hold<Object> Catalogue::LoadSync(const Vlk3AssetInfo& info, bool asRawAsset) {
    ++AssetBundleManager::loadCount;
    // Returns before the conversion below, so asRawAsset has no effect on a file from a pack;
    // there fileType decides what is made.
    if (info.sourceType == SourceType::Package) return LoadPackage(info);

    Hold<Object> loaded;
    if (info.sourceType == SourceType::AssetBundle) {
        LoadTimer::Step("AssetBundle.LoadAsset");
        loaded = BundleOf(info).LoadAsset(BundlePathOf(info));
        if (!loaded) FWDebugUtil::LogError("LoadSync error : AssetBundle.LoadAsset failed : {0}", info.name);
    } else {
        loaded = Resources::Load(info.name);
    }
    // After a failed bundle load this passes on null, which adds no second log line.
    return asRawAsset ? CheckRawAssetText(info.name, loaded) : loaded;
}

Hold<Object> Catalogue::LoadPackage(const Vlk3AssetInfo& info) {
    switch (info.fileType) {
        case Vlk3FileType::Texture2D:
            LoadTimer::Step("LoadPackage.Texture2D");
            // The temporary RawData lives until the end of this statement, so the view of its
            // bytes stays valid during LoadTexture.
            return AssetBundleManager::LoadTexture(info.name, AssetBundleManager::LoadPackageRaw(info).bytes());
        case Vlk3FileType::Raw: {
            LoadTimer::Step("LoadPackage.Raw");
            RawData data = AssetBundleManager::LoadPackageRaw(info);
            // Tests whether there is data, not its size: a RawData holding an empty string is
            // valid and becomes a RawAsset of zero bytes.
            if (!data.valid()) return {};
            return Assets::Create<RawAsset>(info.name, std::move(data));
        }
        case Vlk3FileType::AssetBundle: LoadTimer::Step("LoadPackage.AssetBundle"); return LoadStoredBundle(info);
    }
    return {};
}

// A bundle that is stored in a pack stands for its first asset.
Hold<Object> Catalogue::LoadStoredBundle(const Vlk3AssetInfo& info) {
    const PackageInfo& pack = PackageOf(info);
    const std::optional<std::uint64_t> position = StoredBundlePosition(info);
    // The position is optional because 0 is a usable value; only a missing one ends the load.
    if (!position) {
        FWDebugUtil::LogError(
            "AssetBundleManager error : LoadPackage, getRawFileInfo failed, name={0}, vlk3 uri={1}, vlk3 offset={2}, "
            "file data={3}",
            info.name, pack.fileUri, pack.offset, info.fileData);
        return {};
    }
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(pack.fileUri, *position);
    if (!bundle) {
        FWDebugUtil::LogError(
            "AssetBundle.LoadFromFile failed, name={0}, vlk3 uri={1}, vlk3 offset={2}, file data={3}, found req={4}",
            info.name, pack.fileUri, pack.offset, info.fileData, AssetBundleManager::CheckAsyncRequest(info.name));
        return {};
    }
    const std::vector<Hold<Object>> assets = bundle->LoadAllAssets();
    // A bundle that opens but has no assets gives null without a log line.
    return assets.empty() ? nullptr : assets.front();
}

Hold<Object> AssetBundleManager::LoadObject(std::string_view name, bool asRawAsset) {
    const LoadTimer timer = LoadTimer::Load("AssetBundleManager.Load", name);
    return LoadAuto(name, asRawAsset);
}

Ref<Object> AssetBundleManager::HeldObject(std::string_view name) {
    // Starts no load: an unknown name gives null, a known one whatever its entry holds at the
    // moment.
    return Exists(name) ? GetAssetInfo(name).heldAsset() : nullptr;
}

Hold<Object> AssetBundleManager::Cache(std::string_view name) {
    // The entry is marked before the load, so the cache state is already set when LoadAuto commits
    // the asset. An unknown or failed name ends here.
    if (!MarkCache(name, true)) return {};
    const LoadTimer timer = LoadTimer::Load("AssetBundleManager.Cache", name);
    return LoadAuto(name, false);
}

// An unknown name is logged, but an entry that has already failed gives false silently and keeps
// its cache state.
bool AssetBundleManager::MarkCache(std::string_view name, bool cached) {
    if (!Exists(name)) {
        FWDebugUtil::LogError("AssetBundleManager.MarkCache failed : {0}", name);
        return false;
    }
    Vlk3AssetInfo& info = GetAssetInfo(name);
    if (info.failed()) return false;
    info.SetCacheState(cached);
    return true;
}

// Joins without a separator and keeps the result: "ui/" and "icon.png" give "ui/icon.png", stored
// under "ui/" and then "icon.png". The joined text is built only on the first call for a pair;
// later calls return the same stored string.
const std::string& AssetBundleManager::CacheConcat(std::string_view prefix, std::string_view file) {
    auto& byPrefix = EngineState<JoinedTexts>().cacheConcatTexts2;
    auto texts = byPrefix.find(prefix);
    if (texts == byPrefix.end()) texts = byPrefix.try_emplace(std::string(prefix)).first;
    auto text = texts->second.find(file);
    if (text == texts->second.end()) text = texts->second.emplace(file, std::string(prefix).append(file)).first;
    return text->second;
}

}  // namespace Ostrel

REGISTER_TYPE(Ostrel::RawAsset, Asset, "Ostrel.RawAsset") {}
