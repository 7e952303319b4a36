// The b7ux* keys are fixed, since the prefs.json of every installed game holds them.
// What must be known before any asset is loaded: this build's route configuration, the update script and the texts of
// the update screen. They come from the version pack, whose signed copy in the update folder wins entry by entry.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/engine/core/routine.h"

class GameAppVers {
public:
    static constexpr const char* PACK_NAME = "vers-config.vlk3";
    // Keys of the preference store.
    static constexpr const char* mPrefsBaseRes = "b7uxBaseRes";
    static constexpr const char* mPrefsClientVer = "b7uxClientVer";
    static constexpr const char* mPrefsAppVer = "b7uxAppVer";

    // Logs why it fails. What it has read lasts until the engine ends.
    static bool LoadConfig();
    // The start of either kind: the version check, so that nothing that an update made for another version of the
    // application left in the update folder is read, then LoadConfig.
    static bool CheckAndLoadConfig();

    // The update start, in its two halves: when the root wakes, and when it starts.
    static void PreloadUpdateBundle();
    static void StartUpdate();

    // Null until LoadConfig has succeeded.
    static const nlohmann::json* mRouteCfg();
    // An entry of the route: nothing for a null one, and the empty text, with an error logged, for one that is no
    // text. Throws without a route or without the key.
    static std::optional<std::string> RouteText(const std::string& key);
    // The route's key for the link that players share.
    static std::string ShareKey();

    // Empty when the pack has none.
    static const std::string& updateScript();
    // The file of the update folder that it comes from, if it is an update's.
    static const std::optional<std::string>& updateScriptFile();
    // The update screen's text for an id "update.KEY", or the id itself.
    static std::string getLocaleText(const std::string& l10nId);
    // Whether the device is set to that language, such as "zh", in whatever region.
    static bool DeviceSpeaks(std::string_view language);

    // Wipes what earlier versions of the application have downloaded, once for each new version; also when the
    // version record is lost, since nothing then tells whose they are.
    static void CheckFirstRun();
    // Each file that goes is logged with `why`.
    static bool deleteUpdateFiles(bool deleteVerDir, std::string_view why);
    static void CheckVerifyVersDir();

    // Takes a running game down, so that the updater can run again.
    static Routine UnloadAll();
};
