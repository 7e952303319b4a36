// A bar that shows a value from 0 to 1, growing from left to right.
//
//     "UIProgressBar": {"value": 1,
//                       "foreground": null,            the widget at its full size; a Filled sprite is cut off,
//                                                      a Sliced one keeps both of its ends
//                       "thumb": null,                 an object that rides on the end of the foreground
//                       "onChange": []}
#pragma once

#include "widgets/event_delegate.h"

class UIWidget;

class UIProgressBar : public Component {
public:
    float value() const { return mValue; }
    // Kept within 0..1. A change shows at once and runs onChange.
    void SetValue(float value);

    Ref<UIWidget> foregroundWidget;
    Ref<Transform> thumb;
    EventDelegateList onChange;

protected:
    // The value for which the bar would end at a point; not clamped.
    float ValueAt(Vector3 worldPoint) const;

private:
    friend TypeDescription<UIProgressBar>;

    void OnEnable() override;
    void Start() override { ShowValue(); }
    void ShowValue();
    void PlaceThumb();

    float mValue = 1;
};
