// Marks a cell that a booster would hit. Its pooled template has the sprites "BBL-00" for a bubble and "Empty" for
// a free cell, and the lazy texture "BBL" for the outline of wood and ice.
#pragma once

#include "board/model/bubble_data.h"
#include "platform/engine/scene.h"

class UISprite;
class VexilLazyTexture;

class GuideAreaHandler final : public Component {
public:
    static Ref<GuideAreaHandler> Create(Ref<GameObject> parent);

    void Mark(const BubbleData::Bubble& bubbleInfo);
    void ShowGuideAreaEmpty() { ShowOnly(mGuideAreaEmpty); }

private:
    void Awake() override;
    void ShowOnly(Ref<GameObject> part);
    void MakeSprite(const BubbleData::Bubble& bubbleInfo);
    void SetWoodSprite(const BubbleData::Bubble& bubbleInfo);
    void SetIceCubeSprite(const BubbleData::Bubble& bubbleInfo);

    Ref<GameObject> mGuideArea;
    Ref<GameObject> mGuideBBL;
    Ref<GameObject> mGuideAreaEmpty;
    Ref<VexilLazyTexture> mBalloon;
    Ref<UISprite> mGuideX;
};
