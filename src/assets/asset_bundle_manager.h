// Finds and loads assets by name. A name is looked for, without regard to case, in the bundles of the update folder,
// the installed bundles, the packs of the update folder, the installed packs, and last the built-in resources.
// Main thread only; everything is forgotten when the engine ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/catalogue/asset_info.h"
#include "assets/loading/raw_asset.h"
#include "assets/loading/request.h"

class Texture;

namespace Ostrel {

class AssetBundleManager {
public:
    // The updater's bundles, which are never catalogued.
    static constexpr std::string_view updateGameBundleName = "game_update.bytes";
    static constexpr std::string_view updateGCloudBundleName = "gcloud_update.bytes";

    // The catalogue.

    // Builds it, once; a failure is logged. Asynchronous loads also need AssetBundleWorker::Init.
    static void Init();
    // Also true for a name that was once asked for as a built-in resource.
    static bool Exists(std::string_view file);
    // An unknown name gets a new built-in entry. Throws before Init.
    static Vlk3AssetInfo& GetAssetInfo(std::string_view file);
    // The catalogued names below a folder, at any depth, sorted.
    static std::vector<std::string> GetFiles(std::string_view dir);
    static void ValidateAssetInfos();

    // Packs. These need no Init.

    // The file must be signed.
    static std::optional<PackageInfo> OpenPkg(const std::string& file);
    static std::optional<PackageInfo> OpenPkgInAssets(const std::string& pkgFileName);
    // Adds the names that the table does not have yet, as entries of the pack with that number.
    static void LoadPkg(AssetInfoTable& assetInfos, const PackageInfo& packageInfo, std::size_t number);
    // One stored file of a pack. May be called from any thread.
    static RawData ReadPkgFile(const PackageInfo& packageInfo, std::int32_t fileIndex);
    // The same for a pack entry of the catalogue, which needs Init.
    static RawData LoadPackageRaw(const Vlk3AssetInfo& assetInfo);
    // From a raw texture record (docs/formats.md).
    static Hold<Texture> LoadTexture(std::string_view file, std::string_view record);

    // Objects. A name gives the same object for as long as that lives. A name that fails is logged once and stays
    // failed. Before Init these give nothing.

    // Nothing also for an asset that is no T. Load<RawAsset> takes text assets too.
    template <class T = Object>
    static Hold<T> Load(std::string_view name) {
        return LoadObject(name, std::same_as<T, RawAsset>).template As<T>();
    }
    // What is loaded already; it never loads.
    template <class T = Object>
    static Hold<T> GetAsset(std::string_view name) {
        return HeldObject(name).template As<T>();
    }
    // Loads a catalogued asset and keeps it from the unloading of unused assets.
    static Hold<Object> Cache(std::string_view name);
    static bool MarkCache(std::string_view name, bool cached);

    // Files: the raw entries of packs and the built-in text resources, never what lies in a bundle.

    // A malformed text is empty.
    static std::optional<std::string> LoadText(std::string_view file);
    static std::optional<std::string> LoadBytes(std::string_view file);
    static RawData LoadRaw(std::string_view file);
    // The same, but a developer's file "res/" + name + extension wins.
    static std::optional<std::string> ABLoadText(std::string_view file, std::string_view extension);
    static std::optional<std::string> ABLoadBytes(std::string_view file, std::string_view extension);
    static RawData ABLoadRaw(std::string_view file, std::string_view extension);
    // For messages: the file that ABLoadText reads, followed by the entry's name when that file is a pack.
    static std::string ABSourceOf(std::string_view file, std::string_view extension);
    // What the installed package holds of a raw entry, whatever an update or a developer's file puts over it.
    static std::optional<std::string> LoadInstalledText(std::string_view file);
    // The file of the update folder that serves a raw entry, if one does.
    static std::optional<std::string> UpdateFileOf(std::string_view file);
    // Moves a file of the update folder aside, once, so that the next start plays the installed game without it,
    // and logs one line that names it with the reason. False when it could not be moved, which the line says too.
    static bool PutUpdateAside(const std::string& updateFile, std::string_view reason);
    // A file as UTF-8: it loses a UTF-8 byte-order mark, and is converted when it has that of UTF-16.
    static std::optional<std::string> LoadReplacementBytes(std::string_view dir, std::string_view file,
                                                           std::string_view extension);
    // The lines that are not empty; none of a malformed text.
    static std::vector<std::string> ABLoadLines(std::string_view bytes);

    // Asynchronous loads. Loads of one name share a request. Text assets arrive as raw assets.

    // Never null. Throws before Init.
    static RequestPtr LoadAsync(std::string_view file);
    // The same, but what the engine loads is loaded inside the call.
    static RequestPtr LoadAsyncBoost(std::string_view file);
    static bool CheckAsyncRequest(std::string_view uri);
    // Asks for the unloading, which takes place in a frame without active requests.
    static void UnloadUnusedAssets();
    static bool unloadUnusedAssetsPosted();
    // From the start of the engine's sweep until the asset manager's step has seen it end.
    static bool unloadUnusedAssetsRunning();
    // True until the application has started; a frame may load much more meanwhile.
    static bool anyLoading();
    // While it is on, the per-frame step finishes the engine's loads at once, and new loads are counted.
    static inline bool forceSync = false;
    static inline int forceSyncCount = 0;
    // Goes up whenever something is loaded.
    static inline unsigned loadCount = 0;

    // The joined text, made once for each pair and kept until the engine ends.
    static const std::string& CacheConcat(std::string_view prefix, std::string_view file);

private:
    static Hold<Object> LoadObject(std::string_view name, bool asRawAsset);
    static Ref<Object> HeldObject(std::string_view name);
};

}  // namespace Ostrel
