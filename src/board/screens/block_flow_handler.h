// An area across which the scripts let blocks flow. It is measured between two markers once the screen is fitted.
#pragma once

#include "platform/engine/scene.h"

class BlockFlowHandler final : public Component {
public:
    // Random local points on the two horizontal edges. The "top" is the one at negative y.
    Vector2 GetTopPosition() const;
    Vector2 GetBottomPosition() const;
    void DoSticker();

    // The module "BlockFlowing", which asks the newest area and gives zeros when there is none.
    static void Register();

    // Opposite corners.
    Ref<GameObject> bottomPosition;
    Ref<GameObject> topPosition;
    // Carries the StretchedSticker.
    Ref<GameObject> Container;

private:
    void Awake() override;
    void OnDestroy() override;
    float RandomX() const;

    static inline Ref<BlockFlowHandler> main;
    int mRawWidth = 2;
    int mRawHeight = 2;
};
