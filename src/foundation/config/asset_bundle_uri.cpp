/*
 * Works out the game's folders once per engine, answers questions about them, and turns bundle
 * paths into asset names. The getters that return references read one shared Paths record, so a
 * folder that appears after its first use changes neither the update path nor the answer about
 * "res/". The mark for a stale update folder is kept apart from that record, and the resource
 * version lives in the preferences, so it outlasts both.
 */
#include "foundation/config/asset_bundle_uri.h"

#include <filesystem>

#include "foundation/config/settings.h"
#include "foundation/log/debug_util.h"
#include "foundation/services.h"
#include "foundation/text/strings.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine_state.h"
#include "platform/pack/ascii.h"

namespace {

// Where a tester puts packs on a device; it takes the place of the update folder.
constexpr const char* TESTER_UPDATE_DIR = "/sdcard/t4kw/";
constexpr std::string_view GxASSETS_VLK3PATH = "assets/data/";

// The error code keeps a path that cannot be examined from throwing; it counts as no folder.
bool IsFolder(const std::string& path) {
    std::error_code unreachable;
    return std::filesystem::is_directory(path, unreachable);
}

// The order of the members matters, since each initializer may read only those above it: data
// gives root, root gives the folders, and res must be set before resExists looks for it.
struct Paths {
    std::string package = Application::packagePath();
    std::string data = Application::persistentDataPath();
    // Gives exactly one slash between root and the names below: "/a/files" and "/a/files/" both
    // make "/a/files/update/".
    std::string root = data.ends_with('/') ? data : data + '/';
    std::string update = IsFolder(TESTER_UPDATE_DIR) ? TESTER_UPDATE_DIR : root + "update/";
    std::string vers = root + "vers/";
    std::string res = root + "res/";
    std::string cache = root + "CACHE/";
    std::string cfg = root + "cfg/";
    bool resExists = IsFolder(res);
};

const Paths& GetPaths() {
    return EngineState<Paths>();
}

// Once set, the mark stays for as long as this state does, as nothing sets it back.
struct StaleUpdateFolder {
    bool stale = false;
};

// 2.5.7.31 gives 2.5.8.31; a version of any other shape stays as it is.
std::string FirstResourceVersion(const std::string& appVersion) {
    const auto parts = SplitText(appVersion, ".");
    const auto third = parts.size() == 4 ? TryParseInt(parts[2]) : std::nullopt;
    // The number is widened before one is added, so that the greatest int does not overflow.
    return third ? Format("{0}.{1}.{2}.{3}", parts[0], parts[1], std::int64_t{*third} + 1, parts[3]) : appVersion;
}

}  // namespace

namespace Ostrel {

const std::string& AssetBundleUri::mAppDataPath() {
    return GetPaths().package;
}

const std::string& AssetBundleUri::persistentDataPath() {
    return GetPaths().data;
}

const std::string& AssetBundleUri::m_dir_root() {
    return GetPaths().root;
}

const std::string& AssetBundleUri::m_dir_update() {
    return GetPaths().update;
}

void AssetBundleUri::SetUpdateFolderStale() {
    EngineState<StaleUpdateFolder>().stale = true;
}

bool AssetBundleUri::IsUpdateFolderStale() {
    return EngineState<StaleUpdateFolder>().stale;
}

const std::string& AssetBundleUri::m_dir_vers() {
    return GetPaths().vers;
}

const std::string& AssetBundleUri::m_dir_res() {
    return GetPaths().res;
}

const std::string& AssetBundleUri::m_dir_cache() {
    return GetPaths().cache;
}

const std::string& AssetBundleUri::m_dir_cfg() {
    return GetPaths().cfg;
}

bool AssetBundleUri::m_exists_res() {
    return GetPaths().resExists;
}

std::string AssetBundleUri::GetPersistentDataPath() {
    return Application::persistentDataPath();
}

std::string AssetBundleUri::MakeRootPath() {
    return GetPaths().root;
}

const std::string& AssetBundleUri::appVersion() {
    return Settings::Get().appVersion;
}

std::string AssetBundleUri::currentVersion() {
    std::string version = PlayerPrefs::GetString(CLIENT_VERSION_KEY);
    // A stored version wins even after the application's own has changed; only an empty or absent
    // one is derived anew.
    if (!version.empty()) return version;
    version = FirstResourceVersion(appVersion());
    PlayerPrefs::SetString(CLIENT_VERSION_KEY, version);
    // The text is fixed, since reports and tests look for it as it stands.
    FWDebugUtil::Log("初始化版本号, {0}", version);
    return version;
}

void AssetBundleUri::SaveImg2Gallery(const std::string& file) {
    // Without a host bridge the request is dropped silently.
    if (HostBridge* host = Service<HostBridge>::Find()) host->save_into_gallery(file);
}

bool AssetBundleUri::VerifyDir(const std::string& dir) {
    // A bare file name has an empty parent, which needs no folder and is skipped. A folder that
    // exists already is no error either, so the result of create_directories is not looked at.
    if (!dir.empty()) std::filesystem::create_directories(dir);
    return true;
}

bool AssetBundleUri::VerifyFileDir(const std::string& file) {
    return VerifyDir(std::filesystem::path(file).parent_path());
}

int AssetBundleUri::GetExtensionLength(std::string_view path) {
    // Searching for separators as well keeps a dot in a folder's name from counting: "v1.2/icon"
    // gives 0, while "v1.2/icon.png" gives 4.
    const std::size_t at = path.find_last_of("./\\");
    return at != std::string_view::npos && path[at] == '.' ? static_cast<int>(path.size() - at) : 0;
}

// The result is a view into the argument, whose text must outlive it. The prefix matches in any
// case: "Assets/Data/ui/Main.prefab" gives "ui/Main".
std::string_view AssetBundleUri::GetAssetName(std::string_view bundlePath) {
    if (!EqualsIgnoreCase(bundlePath.substr(0, GxASSETS_VLK3PATH.size()), GxASSETS_VLK3PATH)) return bundlePath;
    bundlePath.remove_prefix(GxASSETS_VLK3PATH.size());
    bundlePath.remove_suffix(static_cast<std::size_t>(GetExtensionLength(bundlePath)));
    return bundlePath;
}

}  // namespace Ostrel
