// The top of a user interface. It scales its object so that `activeHeight` units fill the camera's two world units.
//
//     "UIRoot": {"manualHeight": 1280,
//                "manualWidth": 720}     on a narrower screen the height grows until this width fits; 0: it never does
//
// When the screen changes its shape, the height never falls below the one that the screen was laid out in, so what
// was laid out stays whole on the screen, however it is resized; the rest of the screen is left to its art.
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

    void Awake() override;
    void OnDestroy() override;
    void ApplyScale();
    int FittedHeight() const;

    int mManualWidth = 720;
    int mManualHeight = 1280;
    // The height when it was laid out.
    int mLaidOutHeight = 0;
    int mResizeHandler = 0;
};
