#include "widgets/ui_root.h"

#include "platform/engine/system/application.h"

REGISTER_TYPE(UIRoot, Component, "UIRoot") {
    type.Field("manualWidth", &UIRoot::mManualWidth).Field("manualHeight", &UIRoot::mManualHeight);
}

int UIRoot::activeHeight() const {
    const int fitsWidth = RoundToInt(static_cast<double>(mManualWidth) * Screen::height() / Screen::width());
    return std::max({mManualHeight, fitsWidth, 2});
}

float UIRoot::pixelSizeAdjustment() const {
    return ToFloat(activeHeight()) / ToFloat(Screen::height());
}

void UIRoot::SetManualSize(int width, int height) {
    mManualWidth = width;
    mManualHeight = height;
    ApplyScale();
}

void UIRoot::ApplyScale() {
    transform()->SetLocalScale(Vector3(2 / ToFloat(activeHeight())));
}
