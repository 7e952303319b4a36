// A progress bar that the player sets by pressing and dragging. "UISlider" has the fields of "UIProgressBar", and
// needs no collider in the template.
#pragma once

#include "widgets/controls/ui_control.h"
#include "widgets/controls/ui_progress_bar.h"

class UISlider final : public UIProgressBar, public UIEventHandler {
private:
    void Awake() override { EnsureTouchArea(gameObject()); }
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 /*delta*/) override { FollowTouch(); }
    void FollowTouch();
};
