/*
 * Turns a text reply about an ad into one call on the ad component. Each entry point keeps a
 * static table from event names to handlers for its kind of ad, and a shared dispatcher finds the
 * component, cuts the payload at its first blank and runs the matching handler with the rest. The
 * component is looked up anew for each reply, so none is held between replies.
 */
#include "app/services/ad_replies.h"

#include <map>

#include "app/services/advertising.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"

namespace {

using Ads = GoogleMobileAdsComponent;
using Handler = std::function<void(Ads&, const std::string& details)>;
using Handlers = std::map<std::string_view, Handler>;

// Fits a handler without parameters to the table's signature by dropping the details. Handlers
// that take the details stand in the tables as bare member pointers, which std::function can call
// on the component.
Handler Plain(void (Ads::*handle)()) {
    return [handle](Ads& ads, const std::string&) { (ads.*handle)(); };
}

// Before and after the first blank.
std::pair<std::string, std::string> SplitOffWord(const std::string& text) {
    std::vector<std::string> parts = SplitText(text, " ", 2);
    // A text without a blank has no second part; the resize adds an empty one, so that parts[1]
    // exists.
    parts.resize(2);
    return {parts[0], parts[1]};
}

// A reply that finds no component, or whose name is not in the table, is logged and dropped, not
// kept for later.
void Dispatch(std::string_view kind, const Handlers& handlers, const std::string& payload) {
    const Ref<Ads> ads = Ads::Find();
    if (!ads) return FWDebugUtil::Log("{0} notfoundobj", kind);
    const auto [event, details] = SplitOffWord(payload);
    const auto handler = handlers.find(event);
    if (handler == handlers.end()) return FWDebugUtil::Log("{0} unknown {1}", kind, event);
    handler->second(*ads, details);
}

void OnBannerClosed(Ads& ads, const std::string&) {
    ads.CloseBanner();
    ads.HandleAdClosed();
}

// The details are cut once more: "onRewarded coins 10" arrives here as "coins 10" and gives
// "coins" and "10".
void OnRewarded(Ads& ads, const std::string& details) {
    const auto [type, amount] = SplitOffWord(details);
    ads.HandleRewardBasedVideoRewarded(type, amount);
}

}  // namespace

void OnBannerReply(const std::string& payload) {
    static const Handlers HANDLERS = {
        {"onAdLoaded", Plain(&Ads::HandleAdLoaded)},
        {"onAdFailedToLoad", &Ads::HandleAdFailedToLoad},
        {"onAdOpened", Plain(&Ads::HandleAdOpened)},
        {"onAdLeftApplication", Plain(&Ads::HandleAdLeftApplication)},
        {"onAdClosed", OnBannerClosed},
    };
    Dispatch("admob_banner", HANDLERS, payload);
}

void OnInterstitialReply(const std::string& payload) {
    static const Handlers HANDLERS = {
        {"onAdLoaded", Plain(&Ads::HandleInterstitialLoaded)},
        {"onAdFailedToLoad", &Ads::HandleInterstitialFailedToLoad},
        {"onAdOpened", Plain(&Ads::HandleInterstitialOpened)},
        {"onAdLeftApplication", Plain(&Ads::HandleInterstitialLeftApplication)},
        {"onAdClosed", Plain(&Ads::HandleInterstitialClosed)},
    };
    Dispatch("admob_inters", HANDLERS, payload);
}

void OnRewardedVideoReply(const std::string& payload) {
    // The whole name must match, so "onRewarded" is not confused with the longer names that begin
    // with it.
    static const Handlers HANDLERS = {
        {"onRewardedVideoAdLoaded", Plain(&Ads::HandleRewardBasedVideoLoaded)},
        {"onRewardedVideoAdFailedToLoad", &Ads::HandleRewardBasedVideoFailedToLoad},
        {"onRewardedVideoAdOpened", Plain(&Ads::HandleRewardBasedVideoOpened)},
        {"onRewardedVideoAdLeftApplication", Plain(&Ads::HandleRewardBasedVideoLeftApplication)},
        {"onRewardedVideoAdClosed", Plain(&Ads::HandleRewardBasedVideoClosed)},
        {"onRewardedVideoStarted", Plain(&Ads::HandleRewardBasedVideoStarted)},
        {"onRewardedVideoCompleted", Plain(&Ads::HandleRewardBasedVideoCompleted)},
        {"onRewarded", OnRewarded},
    };
    Dispatch("admob_reward", HANDLERS, payload);
}
