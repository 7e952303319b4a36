// Stepping a renderer's own material through the frames of a sprite sheet, on real time.
#pragma once

#include <string_view>

#include "platform/engine/draw/renderer.h"

// What the sheet particle and the beam share.
class SheetAnimation : public Component {
public:
    enum class LoopType : std::uint8_t { Once, PingPong, Loop, SpecifyFrame, RandFrame };

    LoopType mLoopType = LoopType::Once;
    // Seconds per frame.
    float mInterval = 0.5f;

protected:
    // False, and the component stays inert, without a material or with one that is no sheet; the latter is
    // logged under the label.
    bool SetupSeqFrame(Ref<Renderer> renderer, std::string_view label);
    void ShowFrame(int index);
    void UpdateFrameIndex();

    Ref<Renderer> mRenderer;
    int mFrameMaxIndex = 0;

private:
    int NextFrameIndex();

    int mCurIndex = 0;
    int mDirection = 1;
    float mNextTime = 0;
};

EnumTable<SheetAnimation::LoopType> EnumNames(SheetAnimation::LoopType);

class Qfx7_ParticleKFAnimation final : public SheetAnimation {
public:
    int mSpecifyFrame = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
