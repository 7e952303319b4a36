/*
 * Builds and serves the table that leads from an asset name to the bundle or pack that holds it.
 * AssetBundleManager::Init builds the one Catalogue, and Shutdown removes it. Build reads bundles
 * before packs, and within each the update files before the installed ones; a name goes to the
 * first source that offers it, so this order is the precedence. An entry's sourceData is an index
 * into the list of open bundles or packs, and its fileData a place within that source. Later
 * lookups and reads go through those indexes.
 */
#include "assets/catalogue/catalogue.h"

#include <algorithm>
#include <filesystem>

#include "assets/asset_bundle_manager.h"
#include "assets/textures/managed_widget_assets.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"
#include "platform/engine/system/engine.h"
#include "platform/pack/ascii.h"
#include "platform/pack/package.h"

namespace Ostrel {
namespace {

// True from the first Init until Shutdown, even if the build failed, so a failed build is not
// repeated.
bool forceInit1st = false;
std::optional<Catalogue> gCatalogue;

bool CheckIgnoreBundle(std::string_view name) {
    return EqualsIgnoreCase(name, AssetBundleManager::updateGameBundleName) ||
           EqualsIgnoreCase(name, AssetBundleManager::updateGCloudBundleName);
}

// The last by name first, in the order a releaser numbers them ("patch-10" after "patch-9"), so that of two files that
// hold a name the later one wins it, whatever the file system's order. None from a folder that cannot be read or is
// stale, which UnusedUpdateFolder names.
std::vector<std::filesystem::path> UpdateFiles(std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code unreadable;
    if (AssetBundleUri::IsUpdateFolderStale()) return files;
    if (!std::filesystem::is_directory(AssetBundleUri::m_dir_update(), unreadable)) return files;
    // The error_code forms report a failure in `unreadable` instead of throwing, which would end
    // the whole build.
    for (std::filesystem::directory_iterator entry(AssetBundleUri::m_dir_update(), unreadable), end;
         !unreadable && entry != end; entry.increment(unreadable)) {
        // A link that leads nowhere is no file, and no reason to drop the others.
        if (std::error_code dangling; entry->is_regular_file(dangling) && entry->path().extension() == extension) {
            files.push_back(entry->path());
        }
    }
    // The arguments are swapped to sort downwards: "patch-10" comes before "patch-9", is added
    // first and so keeps the names that both hold.
    std::ranges::sort(files, [](const std::filesystem::path& a, const std::filesystem::path& b) {
        return NumberedLess(b.stem().native(), a.stem().native());
    });
    // A listing that broke off halfway gives no files at all, not the part that was read.
    return unreadable ? std::vector<std::filesystem::path>() : files;
}

// Empty unless the update folder is there and cannot be listed, or is stale; the installed game is then played, as
// it is when an update file is damaged.
std::string UnusedUpdateFolder() {
    const std::string& folder = AssetBundleUri::m_dir_update();
    std::error_code failure;
    if (std::filesystem::status(folder, failure).type() != std::filesystem::file_type::directory) return "";
    // The iterator is made only to learn whether the folder can be opened; a failure lands in the
    // error code and gives the message.
    if (const std::filesystem::directory_iterator listing(folder, failure); failure) {
        return Format("the update folder {0} cannot be read ({1}), so the installed game is played", folder,
                      failure.message());
    }
    if (!AssetBundleUri::IsUpdateFolderStale()) return "";
    return Format(
        "the update folder {0} may hold another version's files, which cannot be deleted, so the installed "
        "game is played",
        folder);
}

std::vector<std::string> ListedLines(std::string_view resource) {
    const std::optional<std::string> text = Resources::ReadBytes(resource);
    return text && !text->empty() ? SplitText(*text, "\n") : std::vector<std::string>();
}

void Shutdown() {
    // The widget assets go first, as Init installed them last, while the catalogue still exists.
    WidgetAssets::Install(nullptr);
    gCatalogue.reset();
    // Lets a later Init build a new catalogue.
    forceInit1st = false;
    AssetBundleManager::forceSync = false;
    AssetBundleManager::forceSyncCount = 0;
    AssetBundleManager::loadCount = 0;
}

}  // namespace

Catalogue* Catalogue::Find() {
    return gCatalogue ? &*gCatalogue : nullptr;
}

Catalogue& Catalogue::Get() {
    if (!gCatalogue) throw NullReference("the asset catalogue has not been built");
    return *gCatalogue;
}

Catalogue::~Catalogue() {
    // The catalogue owns the pack handles, which is why it cannot be copied: a second owner would
    // close them again. The bundles are released by their shared pointers.
    for (const PackageInfo& pack : packageInfos) PkgTools::PkgFunctions::Get().closePkg(pack.handle);
}

void Catalogue::Build() {
    Vlk3ContextStruct context;
    context.sbError += UnusedUpdateFolder();
    // Bundles must come before packs: if both hold a name, the entry made here stays and the
    // pack's is skipped.
    OpenBundles(context);
    OpenPacks(context);

    // Only a report. The constructor reserved room for this many entries, and a larger table still
    // works but has to rehash.
    if (allAssetInfos.size() >= PLANNED_LIMIT) {
        FWDebugUtil::LogError("cMaxFileCount overflow : {0} < {1}", PLANNED_LIMIT, allAssetInfos.size());
    }
    // These are views of the table's own keys. They stay valid because a rehash of an
    // unordered_map does not move its elements and no entry is erased.
    for (const auto& [name, info] : allAssetInfos) mResAssetInfos.push_back(name);
    std::ranges::sort(mResAssetInfos, AssetNameComparer());

    if (!context.sbLog.empty()) FWDebugUtil::Log("init assets message : {0}", context.sbLog);
    if (!context.sbError.empty()) FWDebugUtil::LogError("init assets error : {0}", context.sbError);
}

void Catalogue::OpenBundles(Vlk3ContextStruct& context) {
    for (const std::filesystem::path& file : UpdateFiles(".bytes")) {
        const std::string name = file.filename();
        if (!CheckIgnoreBundle(name)) AddBundle(name, file, AssetBundle::LoadFromSignedFile(file), context);
    }
    const std::string streamingAssetsPath = AssetBundleUri::mAppDataPath() + std::string(Pack::Package::SEPARATOR);
    for (const std::string& line : ListedLines("ab_idx")) {
        // Trimmed, so that spaces or a carriage return at the end of a line do not become part of
        // the file name.
        const std::string name(TrimText(line));
        // Only a bundle that opened replaces the installed one of its name.
        const bool isOpen = std::ranges::count(assetBundleInfos, name, &AssetBundleInfo::name) > 0;
        // This also skips a name that the index lists twice, since AddBundle has recorded the
        // first one by then.
        if (isOpen || CheckIgnoreBundle(name)) continue;
        const std::string uri = streamingAssetsPath + name;
        AddBundle(name, uri, AssetBundle::LoadFromFile(uri), context);
    }
}

void Catalogue::AddBundle(const std::string& name, const std::string& uri, std::shared_ptr<AssetBundle> bundle,
                          Vlk3ContextStruct& context) {
    if (!bundle) {
        context.sbError += "\nfail ab : " + uri;
        return;
    }
    std::vector<std::string> paths = bundle->GetAllAssetNames();
    for (std::size_t position = 0; position < paths.size(); ++position) {
        // Does nothing when the name is known, so an earlier bundle keeps it. Two paths in one
        // bundle that shorten to the same name also leave the first in place.
        const auto [entry, isNew] =
            allAssetInfos.try_emplace(std::string(AssetBundleUri::GetAssetName(paths[position])));
        if (!isNew) continue;
        Vlk3AssetInfo& info = entry->second;
        info.name = entry->first;
        info.sourceType = SourceType::AssetBundle;
        // The index that this bundle gets from the push_back below. With two bundles in the list,
        // the entries store 2 and the bundle becomes element 2. Nothing may be added to the list
        // in between.
        info.sourceData = assetBundleInfos.size();
        // The place in `paths`, which becomes assetNames, where BundlePathOf finds the full path
        // again.
        info.fileData = static_cast<std::int32_t>(position);
    }
    assetBundleInfos.push_back({name, std::move(bundle), std::move(paths)});
    context.sbLog += "\nload ab : " + uri;
}

void Catalogue::OpenPacks(Vlk3ContextStruct& context) {
    const auto add = [this](std::optional<PackageInfo> pack) {
        if (!pack) return false;
        packageInfos.push_back(*pack);
        // The pack is already in the list, so its number is the size less one; LoadPkg writes that
        // number into each new entry for PackageOf.
        AssetBundleManager::LoadPkg(allAssetInfos, *pack, packageInfos.size() - 1);
        return true;
    };
    const std::string& package = AssetBundleUri::mAppDataPath();
    // The library is told the installed package's path before the first pack is opened.
    PkgTools::PkgFunctions::Get().initPkgSystem(package.c_str());

    for (const std::filesystem::path& file : UpdateFiles(".vlk3")) {
        if (add(AssetBundleManager::OpenPkg(file))) {
            context.sbLog += "\nload vlk3 : " + file.string();
        } else {
            // A pack that does not open is reported and passed over, so its names fall to the
            // packs that come after it.
            context.sbError += "\nfail vlk3 : " + file.string();
        }
    }
    for (const std::string& line : ListedLines("vlk3_idx")) {
        if (add(AssetBundleManager::OpenPkgInAssets(line))) {
            context.sbLog += fmt::format("\nload inner vlk3 : {}@{}", line, package);
        } else {
            context.sbError += "\nfail inner vlk3 : " + line;
        }
    }
}

Vlk3AssetInfo* Catalogue::FindEntry(std::string_view name) {
    const auto entry = allAssetInfos.find(name);
    return entry == allAssetInfos.end() ? nullptr : &entry->second;
}

// The new entry keeps its default source, Resources. It is not added to mResAssetInfos, so
// NamesBelow does not list it.
Vlk3AssetInfo& Catalogue::AssetToAddResources(std::string_view name) {
    Vlk3AssetInfo& added = allAssetInfos[std::string(name)];
    added.name = name;
    return added;
}

std::vector<std::string> Catalogue::NamesBelow(std::string_view dir) const {
    std::string prefix(dir);
    // Without the slash, "ui" would also match "uikit/a".
    if (!prefix.ends_with('/')) prefix += '/';
    // The list is sorted with the same folding, so all names with the prefix stand together,
    // starting at the first one not less than the prefix itself.
    const auto first = std::ranges::lower_bound(mResAssetInfos, std::string_view(prefix), AssetNameComparer());
    const auto last = std::find_if_not(first, mResAssetInfos.end(), [&](std::string_view name) {
        return EqualsIgnoreCase(name.substr(0, prefix.size()), prefix);
    });
    return {first, last};
}

RawData Catalogue::ReadInstalled(std::string_view name) const {
    for (std::size_t number = 0; number < packageInfos.size(); ++number) {
        const PackageInfo& pack = packageInfos[number];
        // Packs of an update carry their own file as fileUri; those opened by OpenPkgInAssets
        // carry the package's path.
        if (pack.fileUri != AssetBundleUri::mAppDataPath()) continue;
        // The index is read again into a table of its own, because allAssetInfos keeps one source
        // for each name and that may be an update's.
        AssetInfoTable entries;
        AssetBundleManager::LoadPkg(entries, pack, number);
        const auto entry = entries.find(name);
        if (entry != entries.end() && entry->second.fileType == Vlk3FileType::Raw) {
            return AssetBundleManager::ReadPkgFile(pack, entry->second.fileData);
        }
    }
    return {};
}

void Catalogue::Validate() {
    for (auto& [name, info] : allAssetInfos) info.validate();
}

const std::string& Catalogue::BundlePathOf(const Vlk3AssetInfo& info) const {
    // For entries from a bundle only: in a pack's entry the same two fields count packs and files.
    // An index out of range throws.
    return assetBundleInfos.at(info.sourceData).assetNames.at(static_cast<std::size_t>(info.fileData));
}

std::optional<std::uint64_t> Catalogue::StoredBundlePosition(const Vlk3AssetInfo& info) const {
    const PackageInfo& pack = PackageOf(info);
    const std::int32_t position = PkgTools::PkgFunctions::Get().getRawFileInfo(pack.handle, info.fileData);
    if (position <= 0) return std::nullopt;
    // The position counts from the start of the pack, the offset from the start of the file: 4096
    // in a pack that begins at 1000000 gives 1004096. Both are widened before the addition, so a
    // large file does not overflow 32 bits.
    return static_cast<std::uint64_t>(position) + static_cast<std::uint64_t>(pack.offset);
}

void AssetBundleManager::Init() {
    if (std::exchange(forceInit1st, true)) return;
    // Registered before the build, so that a build that throws is cleaned up as well.
    Engine::Get().AtShutdown(Shutdown);
    FWDebugUtil::Log("[AssetBundleManager]init start");
    try {
        FWDebugUtil::Log("[AssetBundleUri] m_dir_update = {0}", AssetBundleUri::m_dir_update());
        // The installed package is enough to play, also where nothing can be written.
        Guarded("making the folders for updates", [] {
            AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_update());
            AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_vers());
            AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_cache());
        });
        gCatalogue.emplace().Build();
        AssetBundle::SetResolver([](const std::string& name) { return Load(name); });
        ManagedWidgetAssets::Install();
        FWDebugUtil::Log("[AssetBundleManager]init done");
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("[AssetBundleManager]init error : {0}", failure.what());
    }
}

RawData AssetBundleManager::LoadPackageRaw(const Vlk3AssetInfo& assetInfo) {
    return ReadPkgFile(Catalogue::Get().PackageOf(assetInfo), assetInfo.fileData);
}

bool AssetBundleManager::Exists(std::string_view file) {
    // Also true for a name that GetAssetInfo has added, whether or not an asset stands behind it.
    return !file.empty() && gCatalogue && gCatalogue->FindEntry(file);
}

Vlk3AssetInfo& AssetBundleManager::GetAssetInfo(std::string_view file) {
    Catalogue& catalogue = Catalogue::Get();
    Vlk3AssetInfo* known = catalogue.FindEntry(file);
    // An unknown name gets an entry, so the caller always has a place to commit to. The reference
    // outlasts later additions, as entries do not move.
    return known ? *known : catalogue.AssetToAddResources(file);
}

std::vector<std::string> AssetBundleManager::GetFiles(std::string_view dir) {
    // An empty folder name is turned away here, since NamesBelow would make it the prefix "/".
    return dir.empty() || !gCatalogue ? std::vector<std::string>() : gCatalogue->NamesBelow(dir);
}

void AssetBundleManager::ValidateAssetInfos() {
    if (gCatalogue) gCatalogue->Validate();
}

}  // namespace Ostrel
