/*
 * Plays the part of an ad network without showing anything: a request sets a loaded flag and
 * reports the outcome, a show uses that flag up, and Update counts a full-screen ad down until it
 * closes. Interstitials and videos share one slot and one clock, so only one of them plays at a
 * time, while the banner has a flag of its own. Every report goes through Host::Reply and so
 * reaches the game in a later frame.
 */
#include "platform/host/desktop_ads.h"

#include "platform/host/host.h"

namespace {

Ref<DesktopAds> gAds;

// `event` is what the names of the kind's load events begin with. True when the ad has loaded.
bool Load(const std::string& event) {
    // The two parts join into one event name: "admob_banner onAd" and "Loaded" give "admob_banner
    // onAdLoaded". The caller stores the result, so a failed request also clears an earlier load.
    Host::Reply(event + (Host::IsSandbox() ? "Loaded" : "FailedToLoad this device has no ad network"));
    return Host::IsSandbox();
}

}  // namespace

HostAds& HostAds::Get() {
    return DesktopAds::Get();
}

DesktopAds& DesktopAds::Get() {
    if (!gAds) gAds = GameObject::Create("HostAds")->AddComponent<DesktopAds>();
    return *gAds;
}

void DesktopAds::AdmobInit(const std::string& appId, int mode) {
    Host::Record({"AdmobInit", appId, std::to_string(mode)});
}

void DesktopAds::AdmobRequestBanner(const std::string& unitId, int nonPersonalised) {
    Host::Record({"AdmobRequestBanner", unitId, std::to_string(nonPersonalised)});
    mBannerLoaded = Load("admob_banner onAd");
}

void DesktopAds::AdmobRequestInters(const std::string& unitId, int nonPersonalised) {
    Host::Record({"AdmobRequestInters", unitId, std::to_string(nonPersonalised)});
    mInterstitialLoaded = Load("admob_inters onAd");
}

void DesktopAds::AdmobRequestReward(const std::string& unitId, int nonPersonalised) {
    Host::Record({"AdmobRequestReward", unitId, std::to_string(nonPersonalised)});
    mVideoLoaded = Load("admob_reward onRewardedVideoAd");
}

void DesktopAds::AdmobShowBanner() {
    Host::Record({"AdmobShowBanner"});
    // Showing uses up the load. Without one, a banner that is already up stays up.
    if (std::exchange(mBannerLoaded, false)) mShowsBanner = true;
}

// The game answers the report by closing the banner again, which must not be reported in turn.
void DesktopAds::AdmobCloseBanner() {
    Host::Record({"AdmobCloseBanner"});
    if (std::exchange(mShowsBanner, false)) Host::Reply("admob_banner onAdClosed");
}

void DesktopAds::AdmobShowInters() {
    Host::Record({"AdmobShowInters"});
    if (Play(FullScreenAd::Interstitial, mInterstitialLoaded)) Host::Reply("admob_inters onAdOpened");
}

void DesktopAds::AdmobShowReward() {
    Host::Record({"AdmobShowReward"});
    if (!Play(FullScreenAd::Video, mVideoLoaded)) return;
    Host::Reply("admob_reward onRewardedVideoAdOpened");
    Host::Reply("admob_reward onRewardedVideoStarted");
}

bool DesktopAds::Play(FullScreenAd ad, bool& loaded) {
    // The order of the two tests matters: while another ad plays, the load is not touched and can
    // still be shown afterwards.
    if (mPlaying != FullScreenAd::None || !std::exchange(loaded, false)) return false;
    mPlaying = ad;
    mSecondsLeft = AD_SECONDS;
    return true;
}

void DesktopAds::CloseFullScreenAd() {
    // The slot is emptied first, so a second call finds None and reports nothing.
    const FullScreenAd ad = std::exchange(mPlaying, FullScreenAd::None);
    if (ad == FullScreenAd::Interstitial) Host::Reply("admob_inters onAdClosed");
    if (ad != FullScreenAd::Video) return;
    // The clock alone tells a full view from an early close. Closed by hand with 1.2 seconds left,
    // a video reports only onRewardedVideoAdClosed; run down by Update, it reports the completion
    // and the reward before that.
    if (mSecondsLeft <= 0) {
        Host::Reply("admob_reward onRewardedVideoCompleted");
        Host::Reply("admob_reward onRewarded coins 10");
    }
    Host::Reply("admob_reward onRewardedVideoAdClosed");
}

void DesktopAds::Update() {
    if (mPlaying == FullScreenAd::None) return;
    mSecondsLeft -= Time::unscaledDeltaTime();
    if (mSecondsLeft <= 0) CloseFullScreenAd();
}
