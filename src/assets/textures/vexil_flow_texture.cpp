/*
 * Drives the flow-light shader from the widget's render callback. Each call moves the band on by
 * mUvSpeed until it has gone mUvXMax; then the light is switched off and a timed call to
 * PlayOnceAgain starts the next sweep.
 */
#include "assets/textures/vexil_flow_texture.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "assets/textures/vexil_shader_mgr.h"

Hold<Material> VexilFlowTexture::CreateMaterial() {
    const Hold<Shader> shader = VexilShaderMgr::Load("Unlit/EffectFlowLight");
    return shader ? Assets::Create<Material>(shader) : nullptr;
}

void VexilFlowTexture::Awake() {
    mCurMaterial = CreateMaterial();
    if (const auto widget = GetComponent<VexilLazyTexture>()) {
        // The callback may outlive this component, so it checks its reference first.
        widget->AddOnRender([self = Ref(this)](Ref<Material> material) {
            if (self) self->UpdateMaterial(material);
        });
        widget->SetMaterial(mCurMaterial);
    }
    PlayOnceAgain();
}

void VexilFlowTexture::UpdateMaterial(Ref<Material> material) {
    if (mIsPlaying) {
        mUvAdd += mUvSpeed;
        material->SetFloat("_FlowLightOffset", mUvAdd + mUvStart);
        // With the defaults, 62 steps reach 0.496 and the 63rd reaches 0.504, which ends the
        // sweep.
        mIsPlaying = mUvAdd < mUvXMax;
        if (!mIsPlaying) Invoke("PlayOnceAgain", mTimeInteval);
    }
    material->SetFloat("_IsOpenFlowLight", mIsPlaying ? 1 : 0);
}

void VexilFlowTexture::PlayOnceAgain() {
    mIsPlaying = true;
    mUvAdd = 0;
}

void VexilFlowTexture::RetryTexture() {
    const auto widget = GetComponent<VexilLazyTexture>();
    if (!widget) return;
    if (!mCurMaterial) mCurMaterial = CreateMaterial();
    if (mCurMaterial) mCurMaterial->SetTexture(Material::MAIN_TEXTURE, widget->mainTexture());
}

REGISTER_TYPE(VexilFlowTexture, Component, "VexilFlowTexture") {
    // Invoke finds PlayOnceAgain by its name, so the name registered here and the one in
    // UpdateMaterial must agree.
    type.Field("mUvStart", &VexilFlowTexture::mUvStart)
        .Field("mUvSpeed", &VexilFlowTexture::mUvSpeed)
        .Field("mUvXMax", &VexilFlowTexture::mUvXMax)
        .Field("mTimeInteval", &VexilFlowTexture::mTimeInteval)
        .Method("PlayOnceAgain", &VexilFlowTexture::PlayOnceAgain);
}
