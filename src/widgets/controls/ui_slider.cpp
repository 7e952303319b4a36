#include "widgets/controls/ui_slider.h"

#include "widgets/events/ui_camera.h"

REGISTER_TYPE(UISlider, UIProgressBar, "UISlider") {}

void UISlider::OnPress(bool isPressed) {
    if (isPressed) FollowTouch();
}

void UISlider::FollowTouch() {
    const UITouch* touch = UICamera::currentTouch();
    if (!enabled() || !touch || !touch->pressedCam || !IsPrimaryTouch()) return;
    SetValue(ValueAt(touch->pressedCam->ScreenToWorldPoint({touch->pos, 0})));
}
