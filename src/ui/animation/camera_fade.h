// The black overlay that fades the screen out and in around scene loads.
#pragma once

#include "platform/engine/assets/texture.h"
#include "platform/tween/tween.h"

class RawImage;

class CameraFade final : public Component {
public:
    // Made from the application root's fade template on first use; none without a root or a template.
    static Ref<CameraFade> instance();

    // Jumps to `alpha0` now and fades after the delay. `onFadeFinish` always runs: when the fade ends, also if a
    // later one has taken over the overlay, and at once when there is no overlay.
    static void StartAlphaFade(float alpha0, float endAlpha, float duration, float delay,
                               Tween::Callback onFadeFinish = {});
    // The overlay darkens the screen at all: it is black, or a fade is still going.
    static bool IsCovering();

private:
    void DoInit();
    void SetScreenOverlayColor(Color color);

    Hold<Texture> m_FadeTexture;
    Ref<RawImage> m_FadeRawImage;
    // Counts the fades; only the latest one tints the overlay.
    int mFade = 0;
};

// Makes the scene loader cover its loads with the fade, until the engine ends.
void InstallScreenFade();
