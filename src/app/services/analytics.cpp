/*
 * Brings the analytics service up in steps and forwards events to it. Init creates the manager,
 * its Start asks the host whether the service's dependencies are available, and a good answer
 * leads to the setup that raises the ready flag. The static logging methods test that flag first,
 * and pass some events on to the host's activity as well.
 */
#include "app/services/analytics.h"

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/iap.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/json_read.h"
#include "platform/host/activity.h"
#include "platform/host/analytics.h"

namespace {

constexpr auto SESSION_TIMEOUT = std::chrono::minutes(30);
// An event whose name holds this, so spelt, is an ad impression.
constexpr std::string_view AD_EVENT_MARK = "Adward";

}  // namespace

REGISTER_TYPE(GoogleFirebaseMgr, Component, "GoogleFirebaseMgr") {}

void GoogleFirebaseMgr::Init() {
    if (!mInstance) mInstance = GameApp::CreateManager<GoogleFirebaseMgr>("GoogleFirebaseMgr");
}

void GoogleFirebaseMgr::Start() {
    // The answer may come after the component has gone, so the callback holds a Ref and tests it
    // before use.
    HostAnalytics::Get().CheckAndFixDependencies([self = Ref(this)](HostAnalytics::DependencyStatus status) {
        if (!self) return;
        if (status == HostAnalytics::DependencyStatus::Available) return self->InitializeFirebase();
        FWDebugUtil::LogError("Could not resolve all Firebase dependencies: UnavailableOther");
    });
}

void GoogleFirebaseMgr::InitializeFirebase() {
    HostAnalytics& analytics = HostAnalytics::Get();
    analytics.SetCollectionEnabled(true);
    FWDebugUtil::Log("Set user properties.");
    analytics.SetUserProperty("sign_up_method", std::string(Ostrel::AssetBundleUri::m_app_platform));
    analytics.SetUserId(iap::device_id);
    analytics.SetSessionTimeout(SESSION_TIMEOUT);
    // Raised last, so that no event gets through before the user's properties, the id and the
    // session timeout are set.
    firebaseInitialized = true;
}

bool GoogleFirebaseMgr::CheckReady() {
    if (mInstance && mInstance->firebaseInitialized) return true;
    FWDebugUtil::LogWarning("GoogleFirebaseMgr not init .");
    return false;
}

void GoogleFirebaseMgr::LogEvent(const std::string& e, const std::string& jsonDataString) {
    if (!CheckReady()) return;
    // The ordered kind keeps the members as the text lists them; the plain one would sort them by
    // key.
    nlohmann::ordered_json members;
    try {
        members = ReadJson<nlohmann::ordered_json>(jsonDataString);
    } catch (const nlohmann::json::exception& failure) {
        return FWDebugUtil::LogError("Bad json str: {0}", failure.what());
    }
    // Valid JSON of another kind, such as [1,2], drops the event without a log line, while {}
    // still sends it, without parameters.
    if (!members.is_object()) return;

    std::vector<HostAnalytics::Parameter> parameters;
    for (const auto& [key, value] : members.items()) {
        // A string is taken bare, because dump would leave its quotes on: "x" gives x, 3 gives 3,
        // and a nested object gives its JSON text.
        parameters.push_back({key, value.is_string() ? value.get<std::string>() : value.dump()});
    }
    HostAnalytics::Get().LogEvent(e, parameters);
    if (e.find(AD_EVENT_MARK) != std::string::npos) HostActivity::Get().FB_logAdImpressionEvent(e);
}

void GoogleFirebaseMgr::EventLevelUp(std::int64_t lvl, const std::string& str) {
    if (!CheckReady()) return;
    HostAnalytics::Get().LogEvent("level_up", {{"level", lvl}, {"character", str}});
    HostActivity::Get().FB_logAchieveLevelEvent(std::to_string(lvl));
}
