/*
 * Scales the interface's object to the height in units that suits the screen, on waking, on each
 * resize and when the size is set. The height is worked out from the screen on demand; only the
 * largest kept height is remembered.
 */
#include "widgets/ui_root.h"

#include "platform/engine/system/application.h"

REGISTER_TYPE(UIRoot, Component, "UIRoot") {
    type.Field("manualWidth", &UIRoot::mManualWidth).Field("manualHeight", &UIRoot::mManualHeight);
}

int UIRoot::FittedHeight() const {
    const int fitsWidth = RoundToInt(static_cast<double>(mManualWidth) * Screen::height() / Screen::width());
    // With 720 by 1280 on a 1080 by 2400 screen, the width needs 720 * 2400 / 1080 = 1600, which
    // wins over 1280. The 2 keeps `ApplyScale` from dividing by zero.
    return std::max({mManualHeight, fitsWidth, 2});
}

int UIRoot::activeHeight() const {
    return std::max(FittedHeight(), mKeptHeight);
}

float UIRoot::pixelSizeAdjustment() const {
    return ToFloat(activeHeight()) / ToFloat(Screen::height());
}

void UIRoot::Awake() {
    ApplyScale();
    mResizeHandler = Screen::AddResizeHandler([self = Ref(this)] {
        if (self) self->ApplyScale();
    });
}

void UIRoot::OnDestroy() {
    Screen::RemoveResizeHandler(mResizeHandler);
}

void UIRoot::SetManualSize(int width, int height) {
    mManualWidth = width;
    mManualHeight = height;
    // What is laid out afterwards is measured in the new size.
    mKeptHeight = 0;
    ApplyScale();
}

void UIRoot::KeepHeight(int height) {
    mKeptHeight = std::max(mKeptHeight, height);
}

void UIRoot::ApplyScale() {
    transform()->SetLocalScale(Vector3(2 / ToFloat(activeHeight())));
}
