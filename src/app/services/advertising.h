// Banners, interstitials and rewarded videos: asks the host for them, and turns its reports into a status for each
// kind and into events for the scripts.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "lua_core/lua_reference.h"
#include "platform/engine/scene.h"

// Holds the object to which the scripts add the ad component.
class GoogleAdMobMgr final : public Component {
public:
    static void Init();
    // Empty before Init.
    static Ref<GameObject> GetGameObject() { return mInstance ? mInstance->gameObject() : nullptr; }

private:
    static inline Ref<GoogleAdMobMgr> mInstance;
};

class GoogleMobileAdsComponent final : public Component {
public:
    enum Kind { Banner, Interstitial, RewardedVideo, KindCount };
    // The scripts may write statuses of their own besides.
    enum Status { NotLoaded = 0, Loaded = 2 };
    using StatusIntDelegate = std::function<void(int kind, int status, int reward)>;

    // The component on that object, added if need be.
    static Ref<GoogleMobileAdsComponent> CheckArg(Ref<GameObject> GO_ad);
    // The one on the manager's object; empty until the scripts have added it.
    static Ref<GoogleMobileAdsComponent> Find();

    void SetScriptFunc(LuaFunctionRef func) { callbackFunc = std::move(func); }
    void ClearScriptFunc();

    // While GameGlobal::TestADS is set, these ask for the test units of the settings.
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();

    void ShowBanner();
    // The banner counts as showing until the host reports that it has closed.
    void CloseBanner();
    void ShowInterstitial();
    void ShowRewardBasedVideo();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& msg);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& msg);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& msg);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoCompleted();
    void HandleRewardBasedVideoRewarded(const std::string& type, const std::string& amount);
    // Leaves the status and the reward as they are: the scripts reset them once they have paid out.
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    int admob_static = 1;
    // Told once a frame of each kind whose status is not the one that was last reported.
    StatusIntDelegate onStatusChanged;
    std::array<int, KindCount> nStatus{};
    // The reward of the last video, 0 for none.
    int nDone = 0;
    std::string appId;
    std::string bannerId;
    std::string intersId;
    std::string rewardId;

private:
    void Update() override;
    void OnDestroy() override;

    LuaFunctionRef callbackFunc;
    // The statuses as last reported.
    std::array<int, KindCount> nSprite{};
    bool mShowingBanner = false;
};
