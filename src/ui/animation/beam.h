// A beam: a line between two world points or two hinge objects, which can grow from its start each time it is
// enabled, and whose texture scrolls or steps through a sprite sheet.
#pragma once

#include <optional>

#include "ui/animation/sheet_animation.h"

class Qfx7_LineBBParticle final : public SheetAnimation {
public:
    enum class UVAnimation : std::uint8_t { None, Roll, SeqAnim };

    // Forgets the ends and the scroll offset and draws nothing; disabling does the same.
    void Clear();

    Ref<LineRenderer> mLineRenderer;
    UVAnimation mUVAnimType = UVAnimation::None;
    // Texture offset per second.
    Vector2 rollSpeed;
    bool mIsUseHange = false;
    Ref<Transform> mStartHinge;
    Ref<Transform> mEndHinge;
    int mSegment = 2;
    // Seconds to grow to the full length; 0 or less does not grow.
    float mExtendTime = 0;
    // The ends while the hinges are not used.
    Vector3 mStartPos;
    Vector3 mEndPos;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void InitLineRenderer();
    void MakeUpdateLine();
    Vector3 Grow(Vector3 start, Vector3 end);
    void UpdateScroll();
    void Roll0();

    // Seconds grown so far, while growing.
    std::optional<float> mExtend;
    Vector2 mRollOffset;
    Vector2 mRollSign{1};
    Vector3 mLastStartPos;
    Vector3 mLastEndPos;
    int mLastSegment = 2;
};

EnumTable<Qfx7_LineBBParticle::UVAnimation> EnumNames(Qfx7_LineBBParticle::UVAnimation);
