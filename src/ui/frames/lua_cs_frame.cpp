/*
 * Gives a scripted screen its draw-order record and its way of hiding. Awake takes the record
 * before the load function runs, so that a script can set strata and level from there on. Showing
 * and hiding both just move the frame along z, and the time they leave behind decides when the
 * frame manager may collect it.
 */
#include "ui/frames/lua_cs_frame.h"

#include "foundation/toolbox/gameware.h"
#include "ui/frames/w4ui_2d_parent.h"
#include "widgets/events/ui_camera.h"
#include "widgets/ui_root.h"

namespace {

constexpr int HEIGHT_WITHOUT_ROOT = 640;

float FarPlane() {
    const Ref<Camera> camera = W4UI2DParent::VexilCamera ? W4UI2DParent::VexilCamera->cachedCamera() : Camera::main();
    // With no camera this is 0, and a hidden frame goes to depth 1.
    return camera ? camera->farClipPlane : 0;
}

}  // namespace

REGISTER_TYPE(LuaCSFrame, LuaToVariables, "LuaCSFrame") {}

void LuaCSFrame::Awake() {
    Init();
    mStrata = FrameStrataInt::GetStrata();
    mStrata->Init(gameObject());
    CallOnLoadFunction();
}

int LuaCSFrame::GetFrameStrata() const {
    return mStrata ? mStrata->frameStrata() : static_cast<int>(VexilFrameStrata::BACKGROUND);
}

int LuaCSFrame::GetFrameLevel() const {
    return mStrata ? mStrata->frameLevel() : 0;
}

void LuaCSFrame::SetFrameStrata(int strata) {
    if (mStrata) mStrata->SetFrameStrata(strata);
}

void LuaCSFrame::SetFrameLevel(int level) {
    if (mStrata) mStrata->SetFrameLevel(level);
}

void LuaCSFrame::BringToFront(float depth) {
    BeDepthTweening(depth);
    mInBackground = false;
    FadeOutTime = IN_FRONT;
}

void LuaCSFrame::BringToBack() {
    BeDepthTweening(FarPlane() + 1);
    mInBackground = true;
    FadeOutTime = qn_gameware::GetCurTime();
}

void LuaCSFrame::BeDepthTweening(float depth) {
    const Ref<UIRoot> root = W4UI2DParent::GetVexilRoot();
    const int height = root ? root->activeHeight() : HEIGHT_WITHOUT_ROOT;
    // Depth 2 at an active height of 640 becomes a local z of 2 * 640 * 0.5 = 640.
    transform()->SetLocalPosition({0, 0, ToFloat(height) * depth * 0.5f});
}

void LuaCSFrame::DOFadeInDestroy() {
    // The move leaves mStrata null, so a second call gives nothing back.
    if (mStrata) FrameStrataInt::PutStrata(std::move(mStrata));
}
