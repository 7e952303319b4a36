/*
 * Fades a black image over the screen by tweening its alpha, and offers this to the scene loader
 * as a service. One shared overlay is built on demand and hung under the application root. Each
 * fade takes a new number from it, and that number decides which tween may still colour the image.
 */
#include "ui/animation/camera_fade.h"

#include "assets/scenes/scene_load.h"
#include "foundation/services.h"
#include "platform/engine/draw/renderer.h"

namespace {

Ref<CameraFade> gInstance;

class OverlayFade final : public ScreenFade {
public:
    void StartAlphaFade(float from, float to, float seconds, float delay, std::function<void()> onFinish) override {
        CameraFade::StartAlphaFade(from, to, seconds, delay, std::move(onFinish));
    }
};

}  // namespace

REGISTER_TYPE(CameraFade, Component, "CameraFade") {}

Ref<CameraFade> CameraFade::instance() {
    const Ref<AppRoot> root = AppRoot::instance();
    // A failed attempt stores nothing, so a later call tries again once the root and its template
    // exist.
    if (gInstance || !root || !root->kFadePrefab) return gInstance;
    const Ref<GameObject> overlay = GameObject::Instantiate(root->kFadePrefab);
    overlay->transform()->SetParent(root->transform(), false);
    overlay->SetName("CameraFade");
    gInstance = overlay->AddComponent<CameraFade>();
    gInstance->DoInit();
    return gInstance;
}

void CameraFade::DoInit() {
    m_FadeTexture = Assets::Create<Texture>(Image(1, 1));
    m_FadeRawImage = gameObject()->GetOrAddComponent<RawImage>();
    m_FadeRawImage->texture = m_FadeTexture;
    SetScreenOverlayColor(Color::BLACK);
}

void CameraFade::SetScreenOverlayColor(Color color) {
    m_FadeTexture->Edit().At(0, 0) = color.ToColor32();
}

void CameraFade::StartAlphaFade(float alpha0, float endAlpha, float duration, float delay,
                                Tween::Callback onFadeFinish) {
    const Ref<CameraFade> overlay = instance();
    if (!overlay) {
        if (onFadeFinish) onFadeFinish();
        return;
    }
    // Each fade keeps its own number. When fade 4 starts during fade 3, the tween of 3 runs on to
    // its callback, but its number no longer matches and it leaves the image alone.
    const auto tint = [overlay, fade = ++overlay->mFade](float alpha) {
        if (overlay && overlay->mFade == fade) overlay->m_FadeRawImage->color = Color::BLACK.WithAlpha(alpha);
    };
    // Sets the start alpha now, as the tween does not begin until the delay is over.
    tint(alpha0);
    // It has neither id nor target, so that nothing can kill it while a scene load waits for its end.
    Tweens::To([alpha0] { return alpha0; }, tint, endAlpha, duration)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(onFadeFinish));
}

bool CameraFade::IsCovering() {
    // Reads the stored reference instead of calling instance(), so that asking does not create the
    // overlay.
    return gInstance && gInstance->m_FadeRawImage && gInstance->m_FadeRawImage->color.a > 0;
}

void InstallScreenFade() {
    // Static because the service is given a pointer, which must stay valid after this function
    // returns.
    static OverlayFade fade;
    Service<ScreenFade>::Provide(&fade);
}
