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

    Catalogue() { mAllAssetInfos.reserve(PLANNED_LIMIT); }
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    void Build();
    Vlk3AssetInfo* FindEntry(std::string_view name);
    Vlk3AssetInfo& FindOrAddResource(std::string_view name);
    std::vector<std::string> NamesBelow(std::string_view dir) const;
    void Validate();

    const PackageInfo& PackageOf(const Vlk3AssetInfo& info) const { return mPackageInfos.at(info.sourceData); }
    AssetBundle& BundleOf(const Vlk3AssetInfo& info) const { return *mAssetBundleInfos.at(info.sourceData).bundle; }
    const std::string& BundlePathOf(const Vlk3AssetInfo& info) const;
    // Where a bundle that is stored in a pack begins in the pack's file; nothing when it cannot be read in place.
    std::optional<std::uint64_t> StoredBundlePosition(const Vlk3AssetInfo& info) const;

    // One load from the entry's source, which commits nothing.
    Hold<Object> LoadSync(const Vlk3AssetInfo& info, bool asRawAsset = false);

    // The entries whose stored bundle is open at this moment.
    std::unordered_set<const Vlk3AssetInfo*> assetBundlesLoaded;

private:
    struct Report {
        std::string messages;
        std::string errors;
    };

    void OpenBundles(Report& report);
    void AddBundle(const std::string& name, const std::string& uri, std::shared_ptr<AssetBundle> bundle,
                   Report& report);
    void OpenPacks(Report& report);
    Hold<Object> LoadPackage(const Vlk3AssetInfo& info);
    Hold<Object> LoadStoredBundle(const Vlk3AssetInfo& info);

    AssetInfoTable mAllAssetInfos;
    // The names that the build found, sorted.
    std::vector<std::string_view> mSortedNames;
    std::vector<AssetBundleInfo> mAssetBundleInfos;
    std::vector<PackageInfo> mPackageInfos;
};

}  // namespace Ostrel
