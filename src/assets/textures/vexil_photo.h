// Fit a picture to anchor objects once the screen's size is known. Both then deactivate their anchors.
#pragma once

#include "platform/engine/scene.h"

// Lengthens the widget of its object to span two anchors.
class VexilPhotoFill final : public Component {
public:
    enum class ScalingUI : std::uint8_t { None, Landscape, Portrait };

    void DoSticker();

    Ref<GameObject> bottomPosition;
    Ref<GameObject> topPosition;
    // Carries the ScreenSticker.
    Ref<GameObject> Container;
    ScalingUI scalingInt = ScalingUI::None;

private:
    void Awake() override;
};

// Moves its object to an anchor.
class VexilPhotoTack final : public Component {
public:
    enum class Tacking { None, Horizontal, Vertical, Nail };

    void DoSticker();

    Ref<GameObject> tackPosition;
    Tacking tackingInt = Tacking::None;
    // Carries the ScreenSticker.
    Ref<GameObject> widgetContainer;

private:
    void Awake() override;
};

EnumTable<VexilPhotoFill::ScalingUI> EnumNames(VexilPhotoFill::ScalingUI);
EnumTable<VexilPhotoTack::Tacking> EnumNames(VexilPhotoTack::Tacking);
