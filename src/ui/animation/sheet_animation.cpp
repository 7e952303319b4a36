/*
 * Shows one cell of a sprite sheet at a time by writing its index to a material property.
 * SetupSeqFrame must succeed first: it stores the renderer and the last index, and until then
 * UpdateFrameIndex does nothing. After that, UpdateFrameIndex is called every frame and moves on
 * when the interval has passed. The particle component at the end is a plain user of this base.
 */
#include "ui/animation/sheet_animation.h"

#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"

namespace {

constexpr std::string_view COLUMNS = "_SizeX";
constexpr std::string_view ROWS = "_SizeY";
constexpr std::string_view FRAME = "_Index";

}  // namespace

EnumTable<SheetAnimation::LoopType> EnumNames(SheetAnimation::LoopType) {
    using enum SheetAnimation::LoopType;
    return {{"Once", Once},
            {"PingPong", PingPong},
            {"Loop", Loop},
            {"SpecifyFrame", SpecifyFrame},
            {"RandFrame", RandFrame}};
}

REGISTER_TYPE(SheetAnimation, Component, "SheetAnimation") {
    type.Field("mLoopType", &SheetAnimation::mLoopType).Field("mInterval", &SheetAnimation::mInterval);
}

bool SheetAnimation::SetupSeqFrame(Ref<Renderer> renderer, std::string_view label) {
    const Ref<Material> material = renderer ? renderer->material() : Ref<Material>();
    if (!material) return false;
    if (!material->HasProperty(COLUMNS) || !material->HasProperty(ROWS) || !material->HasProperty(FRAME)) {
        // The text is fixed, since reports and tests look for it as it stands.
        FWDebugUtil::LogError("[{0}]检测到非法Shader!GameObject路径: {1}|材质: {2}", label,
                              GameGlobal::GetGameObjectPath(gameObject()), material->name());
        return false;
    }
    mRenderer = renderer;
    // Indices start at 0, so a sheet of 4 by 4 ends at 15. Each size is cut to a whole number
    // before multiplying.
    mFrameMaxIndex = ToInt(std::trunc(material->GetFloat(COLUMNS)) * std::trunc(material->GetFloat(ROWS)) - 1);
    mNextTime = Time::realtimeSinceStartup() + mInterval;
    ShowFrame(0);
    return true;
}

void SheetAnimation::ShowFrame(int index) {
    mCurIndex = index;
    if (const Ref<Material> material = mRenderer->material()) material->SetFloat(FRAME, ToFloat(index));
}

void SheetAnimation::UpdateFrameIndex() {
    const float now = Time::realtimeSinceStartup();
    if (!mRenderer || now < mNextTime) return;
    ShowFrame(NextFrameIndex());
    // Counted from now, not from the time that was due, so a long stall or a spell disabled costs
    // one step and not a burst. With 0.5 s per frame, a step due at 10 but made at 10.2 is
    // followed by one at 10.7.
    mNextTime = now + mInterval;
}

int SheetAnimation::NextFrameIndex() {
    const bool atEnd = mCurIndex >= mFrameMaxIndex;
    switch (mLoopType) {
        case LoopType::Once: return atEnd ? mCurIndex : mCurIndex + 1;
        case LoopType::Loop: return atEnd ? 0 : mCurIndex + 1;
        case LoopType::PingPong:
            // The direction turns before the step, so the end frames are not shown twice: a last
            // index of 3 gives 0, 1, 2, 3, 2, 1, 0, 1.
            if (atEnd) {
                mDirection = -1;
            } else if (mCurIndex <= 0) {
                mDirection = 1;
            }
            // A sheet of one frame has nowhere to go.
            return std::max(mCurIndex + mDirection, 0);
        // A specified or random frame is chosen once in Awake and then held.
        default: return mCurIndex;
    }
}

REGISTER_TYPE(Qfx7_ParticleKFAnimation, SheetAnimation, "Qfx7_ParticleKFAnimation") {
    type.Field("mSpecifyFrame", &Qfx7_ParticleKFAnimation::mSpecifyFrame);
}

void Qfx7_ParticleKFAnimation::Awake() {
    // Setup has to come first, because it shows frame 0, which would overwrite the choice below,
    // and because ShowFrame needs its renderer.
    if (!SetupSeqFrame(GetComponent<Renderer>(), "ParticleKFAnimation")) return;
    if (mLoopType == LoopType::RandFrame) ShowFrame(Random::Looks().Range(0, mFrameMaxIndex));
    if (mLoopType == LoopType::SpecifyFrame) ShowFrame(mSpecifyFrame);
}

void Qfx7_ParticleKFAnimation::OnEnable() {
    UpdateFrameIndex();
}

void Qfx7_ParticleKFAnimation::Update() {
    UpdateFrameIndex();
}
