// A check box, or with a group one of several radio buttons. It needs no collider in the template.
//
//     "UIToggle": {"value": false,
//                  "activeSprite": null,         the widget that shows, with those below it, while it is checked
//                  "group": 0,                   0: none; in a group, a click never unchecks
//                  "onChange": []}
#pragma once

#include "widgets/controls/ui_control.h"

class UIWidget;

class UIToggle final : public Component, public UIEventHandler {
public:
    // The checked one among the enabled toggles of the group.
    static Ref<UIToggle> GetActiveToggle(int group);

    bool value() const { return mValue; }
    // A change unchecks the rest of the group first, and runs onChange.
    void SetValue(bool value);

    Ref<UIWidget> activeSprite;
    int group = 0;
    EventDelegateList onChange;

private:
    friend TypeDescription<UIToggle>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    void UncheckOthers();
    void ShowValue();

    bool mValue = false;
};
