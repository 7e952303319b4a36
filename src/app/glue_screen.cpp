/*
 * Ties a scene's root object to the 2D frame manager for as long as the scene lives. Awake
 * registers canvas and camera and copies the pending mode, which decides whether the glue frame
 * opens by itself; OnDestroy withdraws all of it.
 */
#include "app/glue_screen.h"

#include "assets/asset_bundle_manager.h"
#include "platform/engine/system/engine.h"
#include "ui/frames/lua_cs_frame.h"
#include "ui/frames/w4ui_2d_parent.h"
#include "widgets/events/ui_camera.h"
#include "widgets/ui_root.h"

REGISTER_TYPE(GlueScreen, Component, "GlueScreen") {
    type.Method("GlueScreenToACCOUNT", &GlueScreen::GlueScreenToACCOUNT);
}

void GlueScreen::SetNextMode(int mode) {
    if (glue_conf_s == k_acct_app1st) Engine::Get().AtShutdown([] { glue_conf_s = k_acct_app1st; });
    glue_conf_s = mode;
}

void GlueScreen::Awake() {
    STrans = transform();
    W4UI2DParent::Clear();
    W4UI2DParent::ParentCanvas = gameObject();
    if (GetComponent<UIRoot>()) W4UI2DParent::AdaptVexilPortrait();
    W4UI2DParent::VexilCamera = gameObject()->GetComponentInChildren<UICamera>();
    // A copy, so that SetNextMode can prepare the next scene without changing the mode of this
    // one.
    glue_conf = glue_conf_s;
    if (glue_conf == k_acct_app1st) GlueScreenToACCOUNT();
}

void GlueScreen::GlueScreenToACCOUNT() {
    StartCoroutine(GlueScreenStartGame());
}

Routine GlueScreen::GlueScreenStartGame() {
    const Hold<GameObject> prefab = Ostrel::AssetBundleManager::Load<GameObject>(GxPREFAB);
    if (!prefab) co_return;
    co_await NextFrame{};

    const Ref<LuaCSFrame> frame = W4UI2DParent::GetOrCreateFrame(FRAME_NAME, prefab);
    if (!frame) co_return;
    frame->SetFrameStrata(static_cast<int>(VexilFrameStrata::BACKGROUND));
    frame->BringToFront();
    // In other modes GlueScreenToACCOUNT still shows the frame, but the login event is not raised.
    if (glue_conf == k_acct_app1st) W4UI2DParent::CallOnEvent(LOGIN_EVENT);
}

void GlueScreen::OnDestroy() {
    glue_conf = k_0;
    STrans = nullptr;
    W4UI2DParent::VexilCamera = nullptr;
    W4UI2DParent::ParentCanvas = nullptr;
    W4UI2DParent::Clear();
}
