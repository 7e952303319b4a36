#include "app/game_app_vers.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/services/http_wrap_mgr.h"
#include "app/update/game_updater.h"
#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/pkg_functions.h"
#include "assets/scenes/scene_load.h"
#include "data/localization.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/config/game_global.h"
#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"
#include "foundation/toolbox/gameware.h"
#include "lua_core/components/global_timer.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine.h"
#include "platform/engine/system/json_read.h"

namespace {

namespace fs = std::filesystem;
using Ostrel::AssetBundleManager;
using Ostrel::AssetBundleUri;
using Ostrel::PkgTools::PkgFunctions;

struct VersionConfig {
    std::optional<nlohmann::json> route;
    std::string updateScript;
    // The update file that it comes from, when one does.
    std::optional<std::string> updateScriptFile;
    std::vector<MBLocalization::TextInfo> mVersTexts;
};

VersionConfig gConfig;

// A build signed with the maker's own name is one of the developers' builds, which read this route of the
// configuration. The version packs that builds carry hold the route under this name, so it stays.
constexpr std::string_view DEVELOPER_ROUTE = "Dev";

// Both copies of the version pack, open for the life of the object.
class VersionPacks {
public:
    VersionPacks() {
        PkgFunctions::Get().initPkgSystem(qn_gameware::dataPath().c_str());
        const std::string updated = AssetBundleUri::m_dir_update() + GameAppVers::PACK_NAME;
        if (std::error_code unreachable; !AssetBundleUri::IsUpdateFolderStale() && fs::exists(updated, unreachable)) {
            Add(AssetBundleManager::OpenPkg(updated));
        }
        Add(AssetBundleManager::OpenPkgInAssets(GameAppVers::PACK_NAME));
    }

    // Only these: the packs of a running game stay open.
    ~VersionPacks() {
        for (const Ostrel::PackageInfo& pack : mPacks) PkgFunctions::Get().closePkg(pack.handle);
    }

    VersionPacks(const VersionPacks&) = delete;
    VersionPacks& operator=(const VersionPacks&) = delete;

    // Empty for a missing entry.
    std::string LoadText(std::string_view name) const {
        const auto found = mEntries.find(name);
        if (found == mEntries.end()) return {};
        const Ostrel::Vlk3AssetInfo& entry = found->second;
        return Ostrel::UTF8::GetString(
            AssetBundleManager::ReadPkgFile(mPacks[entry.sourceData], entry.fileData).bytes());
    }

    // The update file that an entry comes from, if one does.
    std::optional<std::string> UpdateFileOf(std::string_view name) const {
        const auto found = mEntries.find(name);
        if (found == mEntries.end()) return std::nullopt;
        const std::string& file = mPacks[found->second.sourceData].fileUri;
        return file == AssetBundleUri::mAppDataPath() ? std::nullopt : std::optional(file);
    }

    std::string LoadUpdateTexts(std::string_view language) const {
        return LoadText(Format("update/l10n/{0}/text/update", language));
    }

private:
    void Add(std::optional<Ostrel::PackageInfo> pack) {
        if (!pack) return;
        mPacks.push_back(std::move(*pack));
        AssetBundleManager::LoadPkg(mEntries, mPacks.back(), mPacks.size() - 1);
    }

    std::vector<Ostrel::PackageInfo> mPacks;
    Ostrel::AssetInfoTable mEntries;
};

// Keeps the script and the texts, and returns the route configuration.
std::string LoadConfigPkg() {
    const VersionPacks packs;
    if (auto script = packs.LoadText("update/updateScript"); !script.empty()) {
        gConfig.updateScript = std::move(script);
        gConfig.updateScriptFile = packs.UpdateFileOf("update/updateScript");
    }
    gConfig.mVersTexts =
        MBLocalization::LoadTexts(packs.LoadUpdateTexts(MBLocalization::defl10nName),
                                  GameAppVers::DeviceSpeaks("zh") ? packs.LoadUpdateTexts("zh_cn") : "");
    return packs.LoadText("update/clicfg");
}

std::optional<std::string> WhyUnlistable(const std::string& folder) {
    std::error_code failure;
    const fs::directory_iterator listing(folder, failure);
    return failure ? std::optional(failure.message()) : std::nullopt;
}

std::vector<fs::path> FilesIn(const std::string& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) files.push_back(entry.path());
    }
    return files;
}

// A download that goes is worth a warning: the player may wonder where it went.
void DeleteLogged(const fs::path& file, std::string_view why) {
    FWDebugUtil::LogWarning("[GameAppVers]delete file path, {0}, since {1}", file.string(), why);
    fs::remove(file);
}

// A bundle or a pack that stays would be loaded over the new version, so that fails the wipe. They are the only
// files that the game reads there, and any other file is someone else's, so it stays.
void WipeUpdateFolder(std::string_view why) {
    for (const char* extension : {".bytes", ".vlk3"}) {
        for (const fs::path& file : FilesIn(AssetBundleUri::m_dir_update())) {
            if (file.extension() == extension) DeleteLogged(file, why);
        }
    }
}

}  // namespace

bool GameAppVers::LoadConfig() {
    Engine::Get().AtShutdown([] { gConfig = {}; });
    const std::string text = LoadConfigPkg();
    if (text.empty()) {
        FWDebugUtil::LogError("load update config failed.");
        return false;
    }
    const auto routes = ReadJson(text, false);
    if (!routes.is_object()) {
        // The text is fixed, since reports and tests look for it as it stands.
        FWDebugUtil::LogError("包内clicfg.txt解析json失败 !!!");
        return false;
    }
    const std::string_view sign = AssetBundleUri::m_app_sign;
    const auto route = routes.find(sign == AssetBundleUri::m_app_maker ? DEVELOPER_ROUTE : sign);
    if (route == routes.end() || route->is_null()) {
        FWDebugUtil::LogError("RouteCfg == null   SignName:{0}", sign);
        return false;
    }
    gConfig.route = *route;
    return true;
}

bool GameAppVers::CheckAndLoadConfig() {
    CheckFirstRun();
    return LoadConfig();
}

void GameAppVers::PreloadUpdateBundle() {
    if (CheckAndLoadConfig()) GameUpdater::PreloadUpdateBundle();
}

void GameAppVers::StartUpdate() {
    GameUpdater::Init();
}

const nlohmann::json* GameAppVers::mRouteCfg() {
    return gConfig.route ? &*gConfig.route : nullptr;
}

std::optional<std::string> GameAppVers::RouteText(const std::string& key) {
    if (!gConfig.route) ThrowNullReference();
    const nlohmann::json& entry = gConfig.route->at(key);
    if (entry.is_null()) return std::nullopt;
    if (entry.is_string()) return entry.get<std::string>();
    FWDebugUtil::LogError("the route's entry \"{0}\" is no text", key);
    return "";
}

std::string GameAppVers::ShareKey() {
    return Format("share_{0}", AssetBundleUri::m_app_platform);
}

const std::string& GameAppVers::updateScript() {
    return gConfig.updateScript;
}

const std::optional<std::string>& GameAppVers::updateScriptFile() {
    return gConfig.updateScriptFile;
}

std::string GameAppVers::getLocaleText(const std::string& l10nId) {
    return MBLocalization::Find(gConfig.mVersTexts, l10nId).value_or("");
}

bool GameAppVers::DeviceSpeaks(std::string_view language) {
    const std::string device = Application::systemLanguage();
    return device.substr(0, device.find_first_of("_-")) == language;
}

void GameAppVers::CheckFirstRun() {
    FWDebugUtil::LogNote("[GameAppVers]checkFirstRun");
    const std::string recorded = PlayerPrefs::GetString(mPrefsAppVer);
    if (recorded == AssetBundleUri::appVersion()) {
        Guarded("making the folders for updates", CheckVerifyVersDir);
        return;
    }

    const std::string why = recorded.empty() ? std::string("there is no version record")
                                             : Format("this is version {0}, and the record says {1}",
                                                      AssetBundleUri::appVersion(), recorded);
    FWDebugUtil::LogNote("[GameAppVers]checkFirstRun Delete All Files, since {0}", why);
    // What stays may have been made for another version, so none of it is read before a start has emptied it.
    if (!deleteUpdateFiles(true, why)) return AssetBundleUri::SetUpdateFolderStale();
    // The version goes in last, so that a start that is cut short here wipes again.
    PlayerPrefs::DeleteKey(mPrefsClientVer);
    PlayerPrefs::DeleteKey(mPrefsBaseRes);
    PlayerPrefs::SetString(mPrefsAppVer, AssetBundleUri::appVersion());
}

// An update folder that cannot be listed is not read either, and the catalogue names it; the wipe waits for a start
// that can list it.
bool GameAppVers::deleteUpdateFiles(bool deleteVerDir, std::string_view why) {
    try {
        CheckVerifyVersDir();
        if (const auto unreadable = WhyUnlistable(AssetBundleUri::m_dir_update())) {
            FWDebugUtil::LogWarning("[GameAppVers]the update folder cannot be read ({0}), so it is emptied later",
                                    *unreadable);
            return false;
        }
        WipeUpdateFolder(why);
        if (deleteVerDir) {
            for (const fs::path& file : FilesIn(AssetBundleUri::m_dir_vers())) DeleteLogged(file, why);
        }
        return true;
    } catch (const std::exception& failure) {
        FWDebugUtil::Exception(failure, "[GameAppVers]delete file error！！！");
        return false;
    }
}

void GameAppVers::CheckVerifyVersDir() {
    AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_update());
    AssetBundleUri::VerifyDir(AssetBundleUri::m_dir_vers());
}

Routine GameAppVers::UnloadAll() {
    GameGlobal::IsAppStarted = false;
    GameMod::GlobalTimer::Unload();
    co_await NextFrame{};

    if (SceneLoad::HasScene()) {
        FWDebugUtil::Log("QuorrilUpdater.UnloadAll: waiting for Unload Scene");
        co_await SceneLoad::UnloadRoutine();
    }
    Guarded("emptying the HTTP queue", Ostrel::HTTPWrapMgr::Destroy);
    co_await CoroutineTool::WaitForUnloadUnusedAssets();
    co_await NextFrame{};
}
