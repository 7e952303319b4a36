// A booster button. Its own UISprite shows the booster, from the bubbles' atlas; its children are "LOCK", "UNLIMIT",
// "POP/GLOW", "ADD" for an empty stock, and the label "COUNT". It has no fields.
#pragma once

#include <string_view>

#include "platform/engine/scene.h"

class ItemStateHandler final : public Component {
public:
    void SetData(bool isUnlock, bool isUnlimit, int itemType, int itemCount);
    void ResetToLockInit() { SetData(false, false, 0, 0); }

private:
    void Awake() override;
    void ShowChild(std::string_view path, bool show);

    bool mHasData = false;
};
