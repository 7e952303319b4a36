// The top of a user interface. It scales its object so that `activeHeight` units fill the camera's two world units.
//
//     "UIRoot": {"manualHeight": 1280,
//                "manualWidth": 720}     on a narrower screen the height grows until this width fits; 0: it never does
#pragma once

#include "platform/engine/scene.h"

class UIRoot final : public Component {
public:
    int activeHeight() const;
    // Units per screen pixel.
    float pixelSizeAdjustment() const;
    void SetManualSize(int width, int height);

private:
    friend TypeDescription<UIRoot>;

    void Awake() override { ApplyScale(); }
    void ApplyScale();

    int mManualWidth = 720;
    int mManualHeight = 1280;
};
