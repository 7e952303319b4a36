/*
 * Passes ad requests and show calls to the host, and takes the host's replies back through the
 * Handle methods. Those write the status of their kind, and some also raise a script event
 * directly. Update compares the statuses with the ones last reported and tells the delegate of
 * each difference, so a status change is heard at the next Update. A video's reward travels apart
 * from its status: one reply stores the amount, and the closing reply reads it.
 */
#include "app/services/advertising.h"

#include "app/game_app.h"
#include "app/iap.h"
#include "foundation/config/game_global.h"
#include "foundation/config/settings.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"
#include "platform/host/ads.h"
#include "ui/frames/w4ui_2d_parent.h"

namespace {

// A full-screen ad has given the sound back.
constexpr const char* RESUME_MUSIC_EVENT = "SCENE_VIDEOMUSIC_VERBOSE";

// The three requests differ only in the host call, the unit and the log text, so these are
// parameters. The test key is used only while TestADS is not 0; the settings must then have an
// entry under it.
void RequestAd(void (HostAds::*request)(const std::string&, int), const std::string& ownUnit, const char* testUnitKey,
               const char* logFormat) {
    // Just the answer 1 counts as yes; any other result is sent to the host as 0.
    const int nonPersonalised = iap::instance()->do_cmd("npa", "") == 1 ? 1 : 0;
    const std::string& unit = GameGlobal::TestADS != 0 ? Settings::Get().adUnits.at(testUnitKey) : ownUnit;
    FWDebugUtil::Log(logFormat, GameGlobal::TestADS, unit, nonPersonalised);
    (HostAds::Get().*request)(unit, nonPersonalised);
}

}  // namespace

REGISTER_TYPE(GoogleAdMobMgr, Component, "GoogleAdMobMgr") {}
REGISTER_TYPE(GoogleMobileAdsComponent, Component, "GoogleMobileAdsComponent") {}

void GoogleAdMobMgr::Init() {
    if (!mInstance) mInstance = GameApp::CreateManager<GoogleAdMobMgr>("GoogleAdMobMgr");
}

// The object must not be empty, since it is used without a check.
Ref<GoogleMobileAdsComponent> GoogleMobileAdsComponent::CheckArg(Ref<GameObject> GO_ad) {
    return GO_ad->GetOrAddComponent<GoogleMobileAdsComponent>();
}

Ref<GoogleMobileAdsComponent> GoogleMobileAdsComponent::Find() {
    // Two things may be absent: the manager's object before Init, and the component on it
    // afterwards. Both give an empty result, which callers must test.
    const Ref<GameObject> manager = GoogleAdMobMgr::GetGameObject();
    return manager ? manager->GetComponent<GoogleMobileAdsComponent>() : nullptr;
}

void GoogleMobileAdsComponent::ClearScriptFunc() {
    // The field is emptied before the function is disposed of, so a second call finds nothing to
    // dispose of again.
    if (const auto func = std::exchange(callbackFunc, nullptr)) func->Dispose();
}

void GoogleMobileAdsComponent::Update() {
    // The delegate runs outside code that may destroy this component, so the loop tests self
    // before it touches the arrays for the next kind.
    const Ref self(this);
    for (std::size_t kind = 0; self && kind < KindCount; ++kind) {
        // Compares and records in one step: with 0 reported and 2 current, the exchange stores 2
        // and returns 0, so the change is reported; a frame later 2 equals 2 and the kind is
        // skipped. A change is recorded even when no delegate is set, and one that is undone
        // before the next Update goes unnoticed.
        if (std::exchange(nSprite[kind], nStatus[kind]) == nStatus[kind]) continue;
        // Called through a copy, since the delegate may replace or clear onStatusChanged while it
        // runs.
        if (const auto report = onStatusChanged) report(static_cast<int>(kind), nStatus[kind], nDone);
    }
}

void GoogleMobileAdsComponent::OnDestroy() {
    onStatusChanged = nullptr;
    ClearScriptFunc();
}

void GoogleMobileAdsComponent::RequestBanner() {
    RequestAd(&HostAds::AdmobRequestBanner, bannerId, "banner", "admob testmode: {0}, bannerid: {1}, npa: {2}");
}

void GoogleMobileAdsComponent::RequestInterstitial() {
    RequestAd(&HostAds::AdmobRequestInters, intersId, "interstitial", "admob testmode: {0}, intersid: {1}, npa: {2}");
}

void GoogleMobileAdsComponent::RequestRewardBasedVideo() {
    RequestAd(&HostAds::AdmobRequestReward, rewardId, "reward", "admob testmode: {0}, rewardid: {1}, npa: {2}");
}

void GoogleMobileAdsComponent::ShowBanner() {
    // The flag is raised by the first call, and further calls do nothing until a failed load or a
    // close lowers it. A banner that loads again while showing is therefore not shown twice.
    if (!std::exchange(mShowingBanner, true)) HostAds::Get().AdmobShowBanner();
}

void GoogleMobileAdsComponent::CloseBanner() {
    HostAds::Get().AdmobCloseBanner();
}

void GoogleMobileAdsComponent::ShowInterstitial() {
    HostAds::Get().AdmobShowInters();
}

void GoogleMobileAdsComponent::ShowRewardBasedVideo() {
    HostAds::Get().AdmobShowReward();
}

void GoogleMobileAdsComponent::HandleAdLoaded() {
    FWDebugUtil::Log("HandleAdLoaded event received");
    nStatus[Banner] = Loaded;
    // A banner goes up as soon as it has loaded; the other two kinds wait for their Show call.
    ShowBanner();
}

void GoogleMobileAdsComponent::HandleAdFailedToLoad(const std::string& msg) {
    FWDebugUtil::Log("HandleFailedToReceiveAd event received with message: {0}", msg);
    // Lowered here too, or the next banner to load would count as showing already and never reach
    // the host.
    mShowingBanner = false;
    nStatus[Banner] = NotLoaded;
}

void GoogleMobileAdsComponent::HandleAdOpened() {
    FWDebugUtil::Log("HandleAdOpened event received");
}

void GoogleMobileAdsComponent::HandleAdClosed() {
    FWDebugUtil::Log("HandleAdClosed event received");
    mShowingBanner = false;
    nStatus[Banner] = NotLoaded;
}

void GoogleMobileAdsComponent::HandleAdLeftApplication() {
    FWDebugUtil::Log("HandleAdLeftApplication event received");
    W4UI2DParent::CallOnEvent("ADMOB_BANNER_ADCLICK");
}

void GoogleMobileAdsComponent::HandleInterstitialLoaded() {
    FWDebugUtil::Log("HandleInterstitialLoaded event received");
    nStatus[Interstitial] = Loaded;
}

void GoogleMobileAdsComponent::HandleInterstitialFailedToLoad(const std::string& msg) {
    FWDebugUtil::Log("HandleInterstitialFailedToLoad event received with message: {0}", msg);
    nStatus[Interstitial] = NotLoaded;
}

void GoogleMobileAdsComponent::HandleInterstitialOpened() {
    FWDebugUtil::Log("HandleInterstitialOpened event received");
}

void GoogleMobileAdsComponent::HandleInterstitialClosed() {
    FWDebugUtil::Log("HandleInterstitialClosed event received");
    const Ref self(this);
    W4UI2DParent::CallOnEvent(RESUME_MUSIC_EVENT);
    W4UI2DParent::CallOnEvent("ADMOB_INTERS_CLOSED");
    // Written after both events, so NotLoaded replaces whatever status is set during those calls.
    self->nStatus[Interstitial] = NotLoaded;
}

void GoogleMobileAdsComponent::HandleInterstitialLeftApplication() {
    FWDebugUtil::Log("HandleInterstitialLeftApplication event received");
    W4UI2DParent::CallOnEvent("ADMOB_INTERS_ADCLICK");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoLoaded() {
    FWDebugUtil::Log("HandleRewardBasedVideoLoaded event received");
    nStatus[RewardedVideo] = Loaded;
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoFailedToLoad(const std::string& msg) {
    FWDebugUtil::Log("HandleRewardBasedVideoFailedToLoad event received with message: {0}", msg);
    nStatus[RewardedVideo] = NotLoaded;
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoOpened() {
    FWDebugUtil::Log("HandleRewardBasedVideoOpened event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoStarted() {
    FWDebugUtil::Log("HandleRewardBasedVideoStarted event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoCompleted() {
    FWDebugUtil::Log("HandleRewardBasedVideoCompleted event received");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoRewarded(const std::string& type, const std::string& amount) {
    FWDebugUtil::Log("HandleRewardBasedVideoRewarded event received for {0} {1}", type, amount);
    // Replaces the earlier amount and does not add to it: "10" stores 10, and a text that is not a
    // number stores 0, which counts as no reward.
    nDone = TryParseInt(amount).value_or(0);
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoClosed() {
    FWDebugUtil::Log("HandleRewardBasedVideoClosed event received");
    const Ref self(this);
    W4UI2DParent::CallOnEvent(RESUME_MUSIC_EVENT);
    // The reward must have been stored before the close arrives, or no event is raised. Since
    // nDone keeps its value here, the scripts must have set it back to 0 before another video
    // closes; a 10 left over would raise the event again.
    if (self->nDone > 0) W4UI2DParent::CallOnEvent("ADMOB_REWARD_GET");
}

void GoogleMobileAdsComponent::HandleRewardBasedVideoLeftApplication() {
    FWDebugUtil::Log("HandleRewardBasedVideoLeftApplication event received");
    W4UI2DParent::CallOnEvent("ADMOB_REWARD_ADCLICK");
}
