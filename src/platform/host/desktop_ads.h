// The ad network of both desktop hosts. Offline no ad loads. The sandbox plays test ads, which this class only keeps
// track of: whoever can draw reads from it what to show.
#pragma once

#include "platform/engine/scene.h"
#include "platform/host/ads.h"

class DesktopAds final : public Component, public HostAds {
public:
    enum class FullScreenAd { None, Interstitial, Video };

    // How long a full-screen ad plays before it closes by itself, in unscaled seconds.
    static constexpr float AD_SECONDS = 3;

    // It ends with the engine's scene.
    static DesktopAds& Get();

    void AdmobInit(const std::string& appId, int mode) override;
    void AdmobRequestBanner(const std::string& unitId, int nonPersonalised) override;
    void AdmobRequestInters(const std::string& unitId, int nonPersonalised) override;
    void AdmobRequestReward(const std::string& unitId, int nonPersonalised) override;
    // Each load can be shown once. Without one, or during another full-screen ad, these do nothing.
    void AdmobShowBanner() override;
    void AdmobShowInters() override;
    void AdmobShowReward() override;
    void AdmobCloseBanner() override;
    bool showsFullScreenAd() const override { return mPlaying != FullScreenAd::None; }

    bool showsBanner() const { return mShowsBanner; }
    FullScreenAd playing() const { return mPlaying; }
    float secondsLeft() const { return mSecondsLeft; }
    // A video that is closed before its end gives no reward.
    void CloseFullScreenAd();

private:
    void Update() override;
    bool Play(FullScreenAd ad, bool& loaded);

    bool mBannerLoaded = false;
    bool mInterstitialLoaded = false;
    bool mVideoLoaded = false;
    bool mShowsBanner = false;
    FullScreenAd mPlaying = FullScreenAd::None;
    float mSecondsLeft = 0;
};
