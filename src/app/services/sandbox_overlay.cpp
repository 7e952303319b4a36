/*
 * Mirrors the state of the desktop test ads on screen. Every LateUpdate reads that state afresh
 * and switches the parts on or off, so the overlay keeps no copy of it; closing an ad goes to
 * DesktopAds, and the panel follows at a later LateUpdate.
 */
#include "app/services/sandbox_overlay.h"

#include "data/localization.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/host/desktop_ads.h"
#include "widgets/text/ui_label.h"

namespace {

struct Caption {
    std::string_view path, id;
};

// The paths start at the overlay's own transform and must match the object names in its resource.
constexpr Caption CAPTIONS[] = {
    {"Edges/SandboxNotice", "text_app.SANDBOX-NOTICE"},
    {"Edges/TestBanner/Caption", "text_app.TEST-BANNER"},
    {"TestAd/Caption", "text_app.TEST-AD"},
    {"TestAd/RewardHint", "text_app.TEST-AD-REWARD"},
    {"TestAd/Skip/Caption", "text_app.TEST-AD-SKIP"},
};

}  // namespace

REGISTER_TYPE(SandboxOverlay, Component, "SandboxOverlay") {
    type.Field("kNotice", &SandboxOverlay::kNotice)
        .Field("kBanner", &SandboxOverlay::kBanner)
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
    Translate();
    kNotice->SetActive(!ads.showsBanner());
    kBanner->SetActive(ads.showsBanner());
    kFullScreenAd->SetActive(ads.playing() != None);
    kRewardHint->SetActive(ads.playing() == Video);
    // Rounded up, so 4.2 seconds read 5, and 0 is not shown while time is left.
    if (ads.playing() != None) kCountdown->SetText(std::to_string(ToInt(std::ceil(ads.secondsLeft()))));
}

void SandboxOverlay::Translate() {
    const auto& localization = MBLocalization::instance;
    if (!localization || localization->zoneName() == mLanguage) return;
    // Noted before the labels are set, so each change of language gets one pass rather than one
    // every frame.
    mLanguage = localization->zoneName();
    for (const auto& [path, id] : CAPTIONS) {
        const auto label = transform()->Find(path)->GetComponent<UILabel>();
        const std::optional<std::string> text = MBLocalization::Find(id);
        // A text equal to its id counts as untranslated, and the label keeps what it had.
        if (label && text && *text != id) label->SetText(*text);
    }
}
