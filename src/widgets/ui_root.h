// The top of a user interface. It scales its object so that `activeHeight` units fill the camera's two world units.
//
//     "UIRoot": {"manualHeight": 1280,
//                "manualWidth": 720}     on a narrower screen the height grows until this width fits; 0: it never does
//
// When the screen changes its shape, the height never falls below one that a layout made once was measured in, so
// that layout stays whole on the screen, however it is resized; the rest of the screen is left to its art. A screen
// whose layouts all follow the screen takes the height that fits the new shape.
#pragma once

#include "platform/engine/scene.h"

class UIRoot final : public Component {
public:
    int activeHeight() const;
    // Units per screen pixel.
    float pixelSizeAdjustment() const;
    // Forgets the heights that were kept: the screen is to be laid out afresh.
    void SetManualSize(int width, int height);
    // A layout that will not be made again was measured in this height.
    void KeepHeight(int height);

private:
    friend TypeDescription<UIRoot>;

    void Awake() override;
    void OnDestroy() override;
    void ApplyScale();
    int FittedHeight() const;

    int mManualWidth = 720;
    int mManualHeight = 1280;
    // The largest height that a layout made once was measured in.
    int mKeptHeight = 0;
    int mResizeHandler = 0;
};
