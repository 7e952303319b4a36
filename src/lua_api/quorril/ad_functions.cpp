// The functions of Quorril for advertising.
#include "app/services/advertising.h"
#include "foundation/config/settings.h"
#include "foundation/log/debug_util.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/host/ads.h"

namespace {

using Ads = GoogleMobileAdsComponent;

// Only the host knows what it means.
constexpr int HOST_INIT_MODE = 3;

// A missing manager raises a script error, while a missing component on it is passed over by the
// functions that use ExistingAds.
Ref<GameObject> Manager() {
    const Ref<GameObject> manager = GoogleAdMobMgr::GetGameObject();
    if (!manager) throw LuaError("bad google admob mgr instance");
    return manager;
}

// Empty until AdMobInstall or AdMobReset has added it.
Ref<Ads> ExistingAds() {
    return Manager()->GetComponent<Ads>();
}

int AdMobInstall(lua_State*) {
    const Ref<Ads> ads = Ads::CheckArg(Manager());
    // The old callback goes before the argument is looked at, so a call without a function
    // uninstalls it.
    ads->onStatusChanged = nullptr;
    ads->ClearScriptFunc();
    if (!Lua::IsType<LuaFunctionRef>(1)) return 0;
    const auto callback = Lua::Get<LuaFunctionRef>(1);
    // The component gets the function itself as well as the delegate made from it, and
    // ClearScriptFunc above undoes this half.
    ads->SetScriptFunc(callback);
    ads->onStatusChanged = Lua::MakeDelegateV<int, int, int>(callback);
    return 0;
}

// The test mode chooses only the application id; the unit ids follow GameGlobal::TestADS.
void AdMobReset(const std::string& appId, const std::string& bannerId, const std::string& intersId,
                const std::string& rewardId, int testMode) {
    const Ref<Ads> ads = Ads::CheckArg(Manager());
    // The ids from the script are stored in test mode too. Only the id handed to the host below
    // changes.
    ads->appId = appId;
    ads->bannerId = bannerId;
    ads->intersId = intersId;
    ads->rewardId = rewardId;
    FWDebugUtil::Log("ads appID: {0}, bannerID: {1}, intersID: {2}, rewardID: {3}, testMode: {4}", appId, bannerId,
                     intersId, rewardId, testMode);
    // Any testMode other than 0 selects the "app" entry of the settings.
    const std::string& usedId = testMode != 0 ? Settings::Get().adUnits.at("app") : ads->appId;
    FWDebugUtil::Log("admob testmode: {0}, appid: {1}", testMode, usedId);
    HostAds::Get().AdmobInit(usedId, HOST_INIT_MODE);
}

// Each member function becomes a plain function that can be registered. It does nothing while the
// component has not been added.
template <void (Ads::*OPERATION)()>
void Forward() {
    if (const auto ads = ExistingAds()) std::invoke(OPERATION, *ads);
}

void AdMobSetStatus(int kind, int status) {
    // The cast turns a negative kind into a huge index, so at() throws for it just as for one past
    // the end.
    if (const auto ads = ExistingAds()) ads->nStatus.at(static_cast<std::size_t>(kind)) = status;
}

void AdMobClearReward() {
    if (const auto ads = ExistingAds()) ads->nDone = 0;
}

int AdMobStatic() {
    const auto ads = ExistingAds();
    // Without the component the script reads 1, not 0 or nil.
    return ads ? ads->admob_static : 1;
}

}  // namespace

// AdMobGetInstance is bound to the manager's own getter, so it does not go through the check in
// Manager that raises an error.
void LuaToGoogleMobileAds::AddFunctions(LuaScope& quorril) {
    quorril.FunctionX("AdMobInstall", AdMobInstall)
        .FunctionX("AdMobReset", AdMobReset)
        .FunctionX("AdMobRequestRewardBasedVideo", Forward<&Ads::RequestRewardBasedVideo>)
        .FunctionX("AdMobRequestInterstitial", Forward<&Ads::RequestInterstitial>)
        .FunctionX("AdMobRequestBanner", Forward<&Ads::RequestBanner>)
        .FunctionX("AdMobCloseBanner", Forward<&Ads::CloseBanner>)
        .FunctionX("AdMobShowRewardBasedVideo", Forward<&Ads::ShowRewardBasedVideo>)
        .FunctionX("AdMobShowInterstitial", Forward<&Ads::ShowInterstitial>)
        .FunctionX("AdMobShowBanner", Forward<&Ads::ShowBanner>)
        .FunctionX("AdMobSetStatus", AdMobSetStatus)
        .FunctionX("AdMobClearReward", AdMobClearReward)
        .FunctionX("AdMobGetInstance", GoogleAdMobMgr::GetGameObject)
        .FunctionX("AdMobStatic", AdMobStatic);
}
