#include "ui/animation/change_shine_handler.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "ui/animation/twirla_extension.h"
#include "ui/w4ui_prefs.h"

namespace {

constexpr float PAUSE_SECONDS = 1;
constexpr float FADE_SECONDS = 1;
constexpr float FADE_OUT_AT = 4;
constexpr float HALF_TURN_SECONDS = 2;

}  // namespace

REGISTER_TYPE(ChangeShineHandler, Component, "ChangeShineHandler") {}

void ChangeShineHandler::Awake() {
    kArrows = {W4UIPrefs::FindCall_LazySprite(gameObject(), "arrow1"),
               W4UIPrefs::FindCall_LazySprite(gameObject(), "arrow2")};
}

void ChangeShineHandler::OnEnable() {
    mTurn = Tweens::LocalRotate(transform(), {0, 0, 180}, HALF_TURN_SECONDS, RotateMode::Add)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::ENDLESS, LoopType::Incremental);
    for (const auto& arrow : kArrows) {
        if (arrow) arrow->SetColor(Color::WHITE.WithAlpha(0));
    }
    // StopShine kills a shine that was cut off, which then never makes way for the next one.
    StartAnimation();
    StopShine();
}

void ChangeShineHandler::OnDisable() {
    mTurn.Kill();
}

void ChangeShineHandler::Update() {
    if (mIsAnimation) return;
    mTime += Time::deltaTime();
    if (mTime <= PAUSE_SECONDS) return;
    StartShine();
    mIsAnimation = true;
}

void ChangeShineHandler::StartAnimation() {
    mIsAnimation = false;
    mTime = 0;
}

void ChangeShineHandler::StopAnimation() {
    mIsAnimation = true;
    StopShine();
}

void ChangeShineHandler::StartShine() {
    const Sequence shine = RestartSequence();
    FadeArrows(shine, 0, 1);
    FadeArrows(shine, FADE_OUT_AT, 0);
    shine.OnComplete([self = Ref(this)] { self->StartAnimation(); });
}

void ChangeShineHandler::StopShine() {
    const Sequence fade = RestartSequence();
    FadeArrows(fade, 0, 0);
    fade.OnComplete([self = Ref(this)] { self->mTime = 0; });
}

Sequence ChangeShineHandler::RestartSequence() {
    const std::string id = TwirlaExtension::IdOf(this);
    Tweens::Kill(id);
    const Sequence sequence = Tweens::MakeSequence();
    sequence.SetId(id).SetTarget(this);
    return sequence;
}

void ChangeShineHandler::FadeArrows(const Sequence& sequence, float time, float alpha) {
    for (const auto& arrow : kArrows) {
        if (arrow) sequence.Insert(time, TwirlaExtension::DOFade(arrow, alpha, FADE_SECONDS).SetEase(Ease::Linear));
    }
}
