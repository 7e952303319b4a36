/*
 * Each update works out the beam's two ends, rebuilds the line's points when those ends or the
 * segment count have changed or the beam is growing, and then steps the sheet frame or scrolls the
 * texture. The ends and count last drawn are kept for that comparison. When the material setup
 * fails, the renderer reference is emptied, which turns every later update into a no-op.
 */
#include "ui/animation/beam.h"

namespace {

using Loop = SheetAnimation::LoopType;

// Limits one scroll axis by loop type and sets its next direction. A PingPong offset of 1.03 is
// pulled back to 1 and its sign turned. Without the clamp, a shorter step back could leave it
// above 1 and turn the sign again.
void BoundRoll(Loop loop, float& offset, float& sign) {
    if (loop == Loop::Loop || loop == Loop::Once) {
        if (offset >= 1) offset = loop == Loop::Loop ? 0 : 1;
        sign = 1;
    } else if (loop == Loop::PingPong && (offset > 1 || offset < 0)) {
        offset = Clamp01(offset);
        sign = -sign;
    }
}

}  // namespace

EnumTable<Qfx7_LineBBParticle::UVAnimation> EnumNames(Qfx7_LineBBParticle::UVAnimation) {
    using enum Qfx7_LineBBParticle::UVAnimation;
    return {{"None", None}, {"Roll", Roll}, {"SeqAnim", SeqAnim}};
}

REGISTER_TYPE(Qfx7_LineBBParticle, SheetAnimation, "Qfx7_LineBBParticle") {
    using Beam = Qfx7_LineBBParticle;
    type.Field("mLineRenderer", &Beam::mLineRenderer)
        .Field("mUVAnimType", &Beam::mUVAnimType)
        .Field("rollSpeed", &Beam::rollSpeed)
        .Field("mIsUseHange", &Beam::mIsUseHange)
        .Field("mStartHinge", &Beam::mStartHinge)
        .Field("mEndHinge", &Beam::mEndHinge)
        .Field("mSegment", &Beam::mSegment)
        .Field("mExtendTime", &Beam::mExtendTime)
        .Field("mStartPos", &Beam::mStartPos)
        .Field("mEndPos", &Beam::mEndPos);
}

void Qfx7_LineBBParticle::Awake() {
    if (!mLineRenderer) InitLineRenderer();
    // The sheet check comes before any look at the animation type, so a material without the sheet
    // properties also stops a beam that only scrolls.
    if (!SetupSeqFrame(mLineRenderer, "LineBBParticle")) mLineRenderer = {};
}

void Qfx7_LineBBParticle::InitLineRenderer() {
    mLineRenderer = GetComponent<LineRenderer>();
    if (mLineRenderer) mLineRenderer->useWorldSpace = true;
}

void Qfx7_LineBBParticle::OnEnable() {
    if (mExtendTime > 0) mExtend = 0.0f;
    if (mUVAnimType == UVAnimation::SeqAnim) UpdateFrameIndex();
}

void Qfx7_LineBBParticle::OnDisable() {
    Clear();
}

void Qfx7_LineBBParticle::Clear() {
    Roll0();
    mStartPos = mEndPos = mLastStartPos = mLastEndPos = {};
    if (mLineRenderer) mLineRenderer->positions.clear();
}

void Qfx7_LineBBParticle::Roll0() {
    mRollOffset = {};
    mRollSign = Vector2(1);
}

void Qfx7_LineBBParticle::Update() {
    if (!mLineRenderer) return;
    MakeUpdateLine();
    if (mUVAnimType == UVAnimation::SeqAnim) UpdateFrameIndex();
    if (mUVAnimType == UVAnimation::Roll) UpdateScroll();
}

void Qfx7_LineBBParticle::MakeUpdateLine() {
    Vector3 start = mStartPos;
    Vector3 end = mEndPos;
    if (mIsUseHange) {
        const bool hinged = mStartHinge && mEndHinge;
        // One missing hinge sends both ends to the origin, so the line collapses to a point there.
        start = hinged ? mStartHinge->position() : Vector3();
        end = hinged ? mEndHinge->position() : Vector3();
    }
    const bool moved = !NearlyEqual(start, mLastStartPos) || !NearlyEqual(end, mLastEndPos);
    if (!moved && !mExtend && mSegment == mLastSegment) return;

    transform()->SetPosition((start + end) * 0.5f);
    if (mExtend) end = Grow(start, end);

    const int segments = std::max(mSegment, 1);
    std::vector<Vector3>& points = mLineRenderer->positions;
    points.clear();
    // Both ends are included: 2 segments give 3 points, at 0, 0.5 and 1. The minimum of one
    // segment keeps the divisor above zero.
    for (int i = 0; i <= segments; ++i) points.push_back(LerpUnclamped(start, end, ToFloat(i) / ToFloat(segments)));

    mLastStartPos = start;
    // While growing, this is the shortened end, and the last step relies on it. With an extend
    // time of 1 and frames of 0.4 s, the shares drawn are 0, 0.4 and 0.8, and then the growth
    // clock is dropped. The next frame finds the full end different from the stored one and draws
    // the whole beam.
    mLastEndPos = end;
    mLastSegment = mSegment;
}

// The drawn end runs one frame behind the growth clock, so a beam begins with no length.
Vector3 Qfx7_LineBBParticle::Grow(Vector3 start, Vector3 end) {
    const float share = *mExtend / mExtendTime;
    *mExtend += Time::deltaTime();
    if (*mExtend >= mExtendTime) mExtend.reset();
    return Lerp(start, end, share);
}

void Qfx7_LineBBParticle::UpdateScroll() {
    const Ref<Material> material = mLineRenderer->material();
    if (!material) return;
    mRollOffset += rollSpeed * mRollSign * Time::deltaTime();
    BoundRoll(mLoopType, mRollOffset.x, mRollSign.x);
    BoundRoll(mLoopType, mRollOffset.y, mRollSign.y);
    material->mainTextureOffset = mRollOffset;
}
