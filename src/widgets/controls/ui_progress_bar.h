// A bar that shows a value from 0 to 1.
//
//     "UIProgressBar": {"value": 1,
//                       "foreground": null,            the widget at its full size; a Filled sprite is cut off,
//                                                      a Sliced one keeps both of its ends
//                       "thumb": null,                 an object that rides on the end of the foreground
//                       "direction": "LeftToRight",    RightToLeft, BottomToTop, TopToBottom
//                       "numberOfSteps": 0,            2 or more: the value takes only that many positions
//                       "onChange": []}
#pragma once

#include "widgets/event_delegate.h"

class UIWidget;

class UIProgressBar : public Component {
public:
    enum class FillDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return mValue; }
    // Kept within 0..1. A change shows at once and runs onChange.
    void SetValue(float value);

    Ref<UIWidget> foregroundWidget;
    Ref<Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;
    EventDelegateList onChange;

protected:
    // The value for which the bar would end at a point; not clamped.
    float ValueAt(Vector3 worldPoint) const;

private:
    friend TypeDescription<UIProgressBar>;

    void OnEnable() override;
    void Start() override { ShowValue(); }
    // 0 for x, 1 for y.
    int axis() const;
    bool isInverted() const;
    void ShowValue();
    void PlaceThumb(float along);

    float mValue = 1;
};

EnumTable<UIProgressBar::FillDirection> EnumNames(UIProgressBar::FillDirection);
