// Shows a portrait of each kind of creature on the board, for the first three kinds. The template
// "addons/parvos/BossAIFace" has the sprites "FACE-1" to "FACE-3" that it needs.
#pragma once

#include <array>

#include "platform/engine/scene.h"

class UISprite;

class BossAIFaceHandler final : public Component {
public:
    static constexpr int MAX_NUM = 3;

    void BossAIArrange();

private:
    void Awake() override;

    std::array<Ref<UISprite>, MAX_NUM> mBossAIFace;
};
