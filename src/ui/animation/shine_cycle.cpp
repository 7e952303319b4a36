#include "ui/animation/shine_cycle.h"

#include "ui/animation/twirla_extension.h"
#include "widgets/ui_widget.h"

namespace {

constexpr float PAUSE_SECONDS = 1;
constexpr float FADE_SECONDS = 1;
constexpr float FADE_OUT_AT = 4;

}  // namespace

void ShineCycle::Bind(Ref<Component> owner, std::vector<Ref<UIWidget>> widgets) {
    mOwner = owner;
    mId = TwirlaExtension::IdOf(owner);
    mWidgets = std::move(widgets);
    std::erase_if(mWidgets, [](Ref<UIWidget> widget) { return !widget; });
}

void ShineCycle::Reset() {
    for (const auto& widget : mWidgets) widget->SetColor(Color::WHITE.WithAlpha(0));
    // StopShine kills a shine that was cut off, which then never makes way for the next one.
    StartAnimation();
    StopShine();
}

// The pause is tested before the frame's time is added, so a shine begins in the frame after the pause has passed.
void ShineCycle::Update() {
    if (mIsAnimation) return;
    if (mTime <= PAUSE_SECONDS) {
        mTime += Time::deltaTime();
        return;
    }
    StartShine();
    mIsAnimation = true;
}

void ShineCycle::StartAnimation() {
    mIsAnimation = false;
    mTime = 0;
}

void ShineCycle::StopAnimation() {
    mIsAnimation = true;
    StopShine();
}

// A shine or a fade under way is killed, the kept shine at its end is not.
void ShineCycle::StartShine() {
    if (mShine.IsActive()) {
        Tweens::Kill(mId);
        return mShine.Restart();
    }
    mShine = RestartSequence();
    Fade(mShine, 0, 1);
    Fade(mShine, FADE_OUT_AT, 0);
    mShine.SetKept().OnComplete([this] { StartAnimation(); });
}

void ShineCycle::StopShine() {
    const Sequence fade = RestartSequence();
    Fade(fade, 0, 0);
    fade.OnComplete([this] { mTime = 0; });
}

// The sequence dies with the owner, so its callbacks never outlive this member.
Sequence ShineCycle::RestartSequence() {
    Tweens::Kill(mId);
    const Sequence sequence = Tweens::MakeSequence();
    sequence.SetId(mId).SetTarget(mOwner);
    return sequence;
}

void ShineCycle::Fade(const Sequence& sequence, float time, float alpha) {
    for (const auto& widget : mWidgets) {
        if (widget) sequence.Insert(time, TwirlaExtension::DOFade(widget, alpha, FADE_SECONDS).SetEase(Ease::Linear));
    }
}
