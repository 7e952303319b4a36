// What the sandbox host shows over the game: a notice that its ads and purchases are tests, and the test ads.
#pragma once

#include <string>

#include "platform/engine/scene.h"

class UILabel;

class SandboxOverlay final : public Component {
public:
    // From the built-in resources; it stays until the engine ends.
    static void Show();

private:
    friend TypeDescription<SandboxOverlay>;

    void LateUpdate() override;
    // Puts its labels in the player's language, which may change while it is shown.
    void Translate();

    Ref<GameObject> kNotice;
    Ref<GameObject> kBanner;
    Ref<GameObject> kFullScreenAd;
    Ref<GameObject> kRewardHint;
    Ref<UILabel> kCountdown;
    std::string mLanguage;
};
