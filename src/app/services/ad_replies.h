// Hands the host's ad replies to the ad component. A payload is an event's name, then a blank and its details.
#pragma once

#include <string>

void OnBannerReply(const std::string& payload);
void OnInterstitialReply(const std::string& payload);
void OnRewardedVideoReply(const std::string& payload);
