// m_dir_update and b7uxClientVer are fixed: the log names the update folder by the one, prefs.json holds the other.
// Where the game keeps its files, and the rules by which assets are named.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/system/application.h"

namespace Ostrel {

// The paths are worked out on first use, which must be on the main thread, and stay until the engine ends.
// Every folder ends in a slash.
class AssetBundleUri {
public:
    static constexpr std::string_view m_app_platform = Application::PLATFORM;
    static constexpr std::string_view m_app_sign = "Pro";
    // The maker's name, which scripts read as appMaker. A build signed with it is one of the developers' own.
    static constexpr std::string_view m_app_maker = "Didivi";
    // The preference that holds the client's resource version.
    static constexpr const char* CLIENT_VERSION_KEY = "b7uxClientVer";

    // Switches the asset timing notes on.
    static inline bool m_abnote_enable = false;

    // The installed package file.
    static const std::string& mAppDataPath();
    // The data folder as the engine reported it, and as it reports it now.
    static const std::string& persistentDataPath();
    static std::string GetPersistentDataPath();
    static std::string MakeRootPath();

    static const std::string& m_dir_root();
    static const std::string& m_dir_update();
    // Set when the version check cannot empty the update folder for a new version of the application: what is there
    // may be another version's, so nothing there is read until a later start has emptied it.
    static void SetUpdateFolderStale();
    static bool IsUpdateFolderStale();
    static const std::string& m_dir_vers();
    // Developers' files, which win over packaged ones.
    static const std::string& m_dir_res();
    static const std::string& m_dir_cache();
    static const std::string& m_dir_cfg();
    // Whether "res/" was there on first use.
    static bool m_exists_res();

    static const std::string& appVersion();
    // The stored resource version; the first call derives it from the application's and stores it.
    static std::string currentVersion();

    static void SaveImg2Gallery(const std::string& file);

    // Make the folder, or the file's, with its parents. They give true or throw.
    static bool VerifyDir(const std::string& dir);
    static bool VerifyFileDir(const std::string& file);

    // The dot included; 0 when the last name of the path has none.
    static int GetExtensionLength(std::string_view path);
    // A bundle's path under "assets/data/" loses that and its extension; any other is the name as it stands.
    static std::string_view GetAssetName(std::string_view bundlePath);
};

}  // namespace Ostrel
