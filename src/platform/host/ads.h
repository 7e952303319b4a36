// The ad network. It reports through Host::Reply: "admob_banner", "admob_inters" or "admob_reward", then the event.
#pragma once

#include <string>

class HostAds {
public:
    // That of the running host.
    static HostAds& Get();

    virtual ~HostAds() = default;

    virtual void AdmobInit(const std::string& appId, int mode) = 0;

    // `nonPersonalised` is 0 or 1.
    virtual void AdmobRequestBanner(const std::string& unitId, int nonPersonalised) = 0;
    virtual void AdmobRequestInters(const std::string& unitId, int nonPersonalised) = 0;
    virtual void AdmobRequestReward(const std::string& unitId, int nonPersonalised) = 0;

    virtual void AdmobShowBanner() = 0;
    virtual void AdmobCloseBanner() = 0;
    virtual void AdmobShowInters() = 0;
    virtual void AdmobShowReward() = 0;
    // While a full-screen ad is up, it alone hears the keys and the presses.
    virtual bool showsFullScreenAd() const = 0;
};
