#include "app/services/sandbox_overlay.h"

#include "platform/engine/assets/asset_bundle.h"
#include "platform/host/desktop_ads.h"
#include "widgets/text/ui_label.h"

REGISTER_TYPE(SandboxOverlay, Component, "SandboxOverlay") {
    type.Field("kBanner", &SandboxOverlay::kBanner)
        .Field("kFullScreenAd", &SandboxOverlay::kFullScreenAd)
        .Field("kRewardHint", &SandboxOverlay::kRewardHint)
        .Field("kCountdown", &SandboxOverlay::kCountdown)
        .Method("CloseAd", [](SandboxOverlay&) { DesktopAds::Get().CloseFullScreenAd(); });
}

void SandboxOverlay::Show() {
    const Hold<GameObject> overlay = Resources::Load<GameObject>("SandboxOverlay");
    GameObject::Instantiate(overlay)->SetName(overlay->name());
}

void SandboxOverlay::LateUpdate() {
    using enum DesktopAds::FullScreenAd;
    const DesktopAds& ads = DesktopAds::Get();
    kBanner->SetActive(ads.showsBanner());
    kFullScreenAd->SetActive(ads.playing() != None);
    kRewardHint->SetActive(ads.playing() == Video);
    if (ads.playing() != None) kCountdown->SetText(std::to_string(ToInt(std::ceil(ads.secondsLeft()))));
}
