// The asset manager's catalogue: its entries, the open bundles and packs behind them, and the load from a source.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "assets/catalogue/asset_info.h"
#include "assets/loading/raw_data.h"
#include "platform/engine/assets/asset_bundle.h"

namespace Ostrel {

class Catalogue {
public:
    static constexpr std::size_t PLANNED_LIMIT = 35000;

    struct AssetBundleInfo {
        std::string name;
        std::shared_ptr<AssetBundle> bundle;
        std::vector<std::string> assetNames;
    };

    // Null before AssetBundleManager::Init.
    static Catalogue* Find();
    // Throws then.
    static Catalogue& Get();

    Catalogue() { allAssetInfos.reserve(PLANNED_LIMIT); }
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    void Build();
    Vlk3AssetInfo* FindEntry(std::string_view name);
    Vlk3AssetInfo& AssetToAddResources(std::string_view name);
    std::vector<std::string> NamesBelow(std::string_view dir) const;
    void Validate();

    const PackageInfo& PackageOf(const Vlk3AssetInfo& info) const { return packageInfos.at(info.sourceData); }
    AssetBundle& BundleOf(const Vlk3AssetInfo& info) const { return *assetBundleInfos.at(info.sourceData).bundle; }
    const std::string& BundlePathOf(const Vlk3AssetInfo& info) const;
    // Where a bundle that is stored in a pack begins in the pack's file; nothing when it cannot be read in place.
    std::optional<std::uint64_t> StoredBundlePosition(const Vlk3AssetInfo& info) const;

    // A raw entry of the installed package's packs, whichever pack of an update serves the name.
    RawData ReadInstalled(std::string_view name) const;
    // One load from the entry's source, which commits nothing.
    Hold<Object> LoadSync(const Vlk3AssetInfo& info, bool asRawAsset = false);

    // A request has opened, or closed, the entry's stored bundle.
    void OnAssetBundleLoad(const Vlk3AssetInfo& info) { assetBundlesLoaded.insert(&info); }
    void OnAssetBundleUnload(const Vlk3AssetInfo& info) { assetBundlesLoaded.erase(&info); }
    std::size_t loadedBundleCount() const { return assetBundlesLoaded.size(); }

private:
    // What a build has to report at its end.
    struct Vlk3ContextStruct {
        std::string sbLog;
        std::string sbError;
    };

    void OpenBundles(Vlk3ContextStruct& context);
    void AddBundle(const std::string& name, const std::string& uri, std::shared_ptr<AssetBundle> bundle,
                   Vlk3ContextStruct& context);
    void OpenPacks(Vlk3ContextStruct& context);
    Hold<Object> LoadPackage(const Vlk3AssetInfo& info);
    Hold<Object> LoadStoredBundle(const Vlk3AssetInfo& info);

    AssetInfoTable allAssetInfos;
    // The names that the build found, sorted.
    std::vector<std::string_view> mResAssetInfos;
    std::vector<AssetBundleInfo> assetBundleInfos;
    // Loader threads read it, so it never changes after the build.
    std::vector<PackageInfo> packageInfos;
    std::unordered_set<const Vlk3AssetInfo*> assetBundlesLoaded;
};

}  // namespace Ostrel
