/*
 * Hover and press pick a factor, ScaleBy multiplies the normal scale by it, and TweenScale eases
 * the object there in its own Update.
 */
#include "widgets/controls/ui_button_scale.h"

REGISTER_TYPE(TweenScale, Component, "TweenScale") {}

REGISTER_TYPE(UIButtonScale, Component, "UIButtonScale") {
    type.Field("hover", &UIButtonScale::hover)
        .Field("pressed", &UIButtonScale::pressed)
        .Field("duration", &UIButtonScale::duration);
}

Ref<TweenScale> TweenScale::Begin(Ref<GameObject> object, float duration, Vector3 to) {
    const auto tween = object->GetOrAddComponent<TweenScale>();
    // Starting from the present scale lets a tween that is cut short turn round without a jump.
    tween->mFrom = object->transform()->localScale();
    tween->mTo = to;
    tween->mDuration = duration;
    tween->mElapsed = 0;
    tween->SetEnabled(true);
    return tween;
}

void TweenScale::Update() {
    // A clone has no goal.
    if (!mTo) return SetEnabled(false);
    mElapsed += Time::unscaledDeltaTime();
    const bool done = mElapsed >= mDuration;
    // A duration of 0 is done in the first frame and never reaches smoothstep, whose two edges
    // must differ.
    transform()->SetLocalScale(done ? *mTo : Lerp(mFrom, *mTo, glm::smoothstep(0.0f, mDuration, mElapsed)));
    if (done) SetEnabled(false);
}

void UIButtonScale::OnDisable() {
    const auto tween = GetComponent<TweenScale>();
    const bool moving = tween && tween->enabled();
    if (!mScale || (!moving && mFactor == Vector3(1))) return;
    if (tween) tween->SetEnabled(false);
    mFactor = Vector3(1);
    transform()->SetLocalScale(*mScale);
}

void UIButtonScale::ScaleBy(Vector3 factor) {
    if (!enabled() || std::exchange(mFactor, factor) == factor) return;
    // Read just once: read again while pressed, a normal scale of 1 would come out as 0.92 and the
    // object would not grow back.
    if (!mScale) mScale = transform()->localScale();
    TweenScale::Begin(gameObject(), duration, *mScale * factor);
}
