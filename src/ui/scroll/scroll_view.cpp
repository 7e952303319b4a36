#include "ui/scroll/scroll_view.h"

#include "platform/engine/system/application.h"
#include "ui/scroll/scroll_endless.h"
#include "ui/scroll/scroll_objects.h"
#include "ui/scroll/spring_scroll.h"
#include "widgets/events/ui_camera.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_tools.h"

namespace {

constexpr float DRAG_TO_MOMENTUM = 0.02f;
constexpr float MOMENTUM_UPTAKE = 0.67f;
constexpr float MOMENTUM_DAMPING = 9;
constexpr float LEAST_MOMENTUM = 0.01f;
constexpr float WHEEL_TO_MOMENTUM = 0.05f;
constexpr float WHEEL_DAMPING = 20;
// How far the content may lie outside before a drag is slowed, and before it is brought back.
constexpr float DRAG_SLACK = 0.005f;
constexpr float RESTRICT_SLACK = 0.001f;

}  // namespace

EnumTable<V7UIScrollView::SideEffect> EnumNames(V7UIScrollView::SideEffect) {
    using enum V7UIScrollView::SideEffect;
    return {{"None", None}, {"ScrollUpDown", ScrollUpDown}, {"ScrollLoop", ScrollLoop}, {"ScrollTile", ScrollTile}};
}

EnumTable<V7UIScrollView::DragEffect> EnumNames(V7UIScrollView::DragEffect) {
    using enum V7UIScrollView::DragEffect;
    return {{"None", None}, {"Momentum", Momentum}, {"MomentumAndSpring", MomentumAndSpring}};
}

REGISTER_TYPE(V7UIScrollView, Component, "V7UIScrollView") {
    type.Field("side", &V7UIScrollView::side)
        .Field("restrictWithinPanel", &V7UIScrollView::restrictWithinPanel)
        .Field("disableDragIfFits", &V7UIScrollView::disableDragIfFits)
        .Field("dragEffect", &V7UIScrollView::dragEffect)
        .Field("smoothDragStart", &V7UIScrollView::smoothDragStart)
        .Field("scale", &V7UIScrollView::scale)
        .Field("scrollWheelFactor", &V7UIScrollView::scrollWheelFactor)
        .Field("momentumAmount", &V7UIScrollView::momentumAmount)
        .Field("iOSDragEmulation", &V7UIScrollView::iOSDragEmulation);
}

void V7UIScrollView::ForcePreAwake() {
    mPanel = GetComponent<UIPanel>();
    if (side == SideEffect::ScrollLoop) mPaging = gameObject()->GetComponentInChildren<V7UIScrollEndless>();
    if (side == SideEffect::ScrollUpDown) mTarget = gameObject()->GetComponentInChildren<V7UIScrollObjects>();
}

bool V7UIScrollView::AcceptsInput() const {
    return isActiveAndEnabled() && mPanel;
}

bool V7UIScrollView::HasController() const {
    return (side == SideEffect::ScrollUpDown && mTarget) || (side == SideEffect::ScrollLoop && mPaging);
}

bool V7UIScrollView::Restricts() const {
    return restrictWithinPanel && mPanel && mPanel->hasClipping();
}

const Bounds& V7UIScrollView::bounds() {
    if (!std::exchange(mCalculatedBounds, true)) mBounds = UIMath::CalculateRelativeWidgetBounds(transform());
    return mBounds;
}

bool V7UIScrollView::shouldMove() {
    if (!disableDragIfFits) return true;
    const Vector4 clip = GetComponent<UIPanel>()->finalClipRegion();
    const auto sticksOut = [&](int axis, int screenSize) {
        const float half = clip[2 + axis] == 0 ? ToFloat(screenSize) : clip[2 + axis] * 0.5f;
        return scale[axis] != 0 && (bounds().min[axis] < clip[axis] - half || bounds().max[axis] > clip[axis] + half);
    };
    return sticksOut(0, Screen::width()) || sticksOut(1, Screen::height());
}

bool V7UIScrollView::Overflows(int axis) {
    const float border = mPanel->hasClipping() ? 2 * mPanel->clipSoftness[axis] : 0;
    return bounds().size()[axis] + border > mPanel->finalClipRegion()[2 + axis];
}

void V7UIScrollView::Press(bool pressed) {
    if (smoothDragStart && pressed) {
        mDragStarted = false;
        mDragStartOffset = {};
    }
    if (!AcceptsInput()) return;
    InvalidateBounds();
    mShouldMove = shouldMove();
    if (!mShouldMove) return;

    mPressed = pressed;
    if (pressed) {
        // A running spring is left to finish.
        StopMomentum();
        mPlane.Begin(transform()->rotation());
    } else if (mDragStarted) {
        if (Restricts() && dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
        if (const auto report = onDragFinished) report();
    }
}

void V7UIScrollView::Drag() {
    UITouch* touch = UICamera::currentTouch();
    if (!AcceptsInput() || !mShouldMove || !touch) return;
    touch->clickNotification = UITouch::ClickNotification::BasedOnDelta;
    if (smoothDragStart && !std::exchange(mDragStarted, true)) {
        mDragStartOffset = touch->totalDelta;
        if (const auto report = onDragStarted) report();
    }
    const auto way = mPlane.Follow(smoothDragStart ? mDragStartOffset : Vector2());
    if (!way) return;

    Vector3 offset = transform()->TransformDirection(transform()->InverseTransformDirection(*way) * scale);
    mMomentum = Lerp(mMomentum, mMomentum + offset * (DRAG_TO_MOMENTUM * momentumAmount), MOMENTUM_UPTAKE);
    if (iOSDragEmulation && glm::length(ConstrainOffset()) > DRAG_SLACK) {
        offset *= 0.5f;
        mMomentum *= 0.5f;
    }
    MoveAbsolute(offset);
    if (Restricts() && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
    SpringDrag();
}

void V7UIScrollView::Scroll(float delta) {
    if (!AcceptsInput() || scrollWheelFactor == 0) return;
    mShouldMove = shouldMove();
    if ((mScroll < 0) != (delta < 0)) mScroll = 0;
    mScroll += scrollWheelFactor * delta;
}

void V7UIScrollView::SetCurrentMomentum(Vector3 momentum) {
    mMomentum = momentum;
    mShouldMove = true;
}

void V7UIScrollView::StopMomentum() {
    mMomentum = {};
    mScroll = 0;
}

void V7UIScrollView::LateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    if (!mShouldMove || mPressed) {
        mScroll = 0;
        UIMath::SpringDampen(mMomentum, MOMENTUM_DAMPING, seconds);
        return;
    }
    mMomentum -= scale * (mScroll * WHEEL_TO_MOMENTUM);
    if (glm::length(mMomentum) <= LEAST_MOMENTUM) {
        StopMomentum();
        mShouldMove = false;
        return;
    }
    mScroll = UIMath::SpringLerp(mScroll, 0, WHEEL_DAMPING, seconds);
    MoveAbsolute(UIMath::SpringDampen(mMomentum, MOMENTUM_DAMPING, seconds));
    SpringDrag();
    if (Restricts()) RestrictWithinBounds(false);
}

bool V7UIScrollView::MoveRelative(Vector3 relative) {
    mBasedOnDelta += relative;
    const Vector3 step(std::floor(mBasedOnDelta.x), std::floor(mBasedOnDelta.y), 0);
    // Before the callback, which may come back here or fail.
    mBasedOnDelta -= step;
    if (step != Vector3()) {
        InvalidateBounds();
        if (const auto report = onDragScroll) report(step);
    }
    return !mCalculatedBounds;
}

void V7UIScrollView::MoveAbsolute(Vector3 absolute) {
    MoveRelative(MultiplyVector(transform()->worldToLocal(), absolute));
}

Vector3 V7UIScrollView::ConstrainOffset() {
    return mPanel ? mPanel->CalculateConstrainOffset(bounds().min, bounds().max) : Vector3();
}

bool V7UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 offset = ConstrainOffset();
    if (glm::length(offset) <= RESTRICT_SLACK) return false;
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveRelative(offset);
        StopMomentum();
    } else if (HasController()) {
        SpringScroll::Begin(gameObject(), offset * scale, SpringScroll::SCROLL_STRENGTH, side);
    }
    return true;
}

void V7UIScrollView::SaveBasePosition() {
    if (mPaging) return mPaging->SaveBasePosition();
    if (mTarget) mTarget->SaveBasePosition();
}

void V7UIScrollView::SpringDrag() {
    if (AcceptsInput() && mPaging) mPaging->MoveDrag(mPanel->finalClipRegion());
}
