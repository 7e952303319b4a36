/*
 * Plays a short overshoot on a window's scale, with a sound, and lets Lua start it. Awake records
 * the window's resting position and scale, and every pop is measured from these, so interrupted
 * pops do not add up.
 */
#include "ui/animation/popup_animation.h"

#include "assets/audio/audio_source_mgr.h"
#include "lua_core/lua_rgs_helper.h"
#include "ui/animation/twirla_extension.h"

namespace {

struct PopStep {
    float scale;
    float seconds;
    Ease ease;
};
constexpr std::array<PopStep, 3> POP_STEPS = {
    {{1.12f, 0.12f, Ease::InSine}, {0.98f, 0.08f, Ease::OutQuart}, {1, 0.05f, Ease::OutQuad}}};

// AnimateShowPopup(object [, callback [, soundId]])
int ShowPopupFromLua(lua_State* L) {
    const Ref<GameObject> go = Lua::GetGameObject(1);
    const auto popup = go ? go->GetComponent<VexilPopupAnimation>() : nullptr;
    if (!popup) return 0;
    popup->AnimateShowPopup(lua_isfunction(L, 2) ? Lua::Get<Tween::Callback>(2) : nullptr,
                            lua_type(L, 3) == LUA_TNUMBER ? Lua::Get<int>(3) : VexilPopupAnimation::DEFAULT_SOUND);
    return 0;
}

}  // namespace

REGISTER_TYPE(VexilPopupAnimation, Component, "VexilPopupAnimation") {
    type.Field("mTarget", &VexilPopupAnimation::mTarget);
}

void VexilPopupAnimation::Awake() {
    originalPos = mTarget->transform()->localPosition();
    originalScale = mTarget->transform()->localScale();
}

void VexilPopupAnimation::AnimateShowPopup(Tween::Callback callback, int efxSoundId) {
    const std::string id = TwirlaExtension::IdOf(this);
    // The id belongs to this component, not its game object, so effects filed under the object's
    // id are left running.
    Tweens::Kill(id);
    AudioSourceMgr::PlaySound(efxSoundId);
    mTarget->SetActive(true);
    const Ref<Transform> window = mTarget->transform();
    window->SetLocalPosition(originalPos);

    const Sequence pop = Tweens::MakeSequence();
    for (const auto& [scale, seconds, ease] : POP_STEPS) {
        // Factors apply to the recorded scale in x and y only. A rest scale of 2 goes to 2.24,
        // 1.96 and back to 2 within 0.25 s, after which the callback runs.
        pop.Append(Tweens::Scale(window, originalScale * Vector3(scale, scale, 1), seconds).SetEase(ease));
    }
    if (callback) pop.AppendCallback(std::move(callback));
    pop.SetId(id).SetTarget(this);
}

void RegisterVexilPopup() {
    Lua::RgsM("VexilPopup").FunctionX("AnimateShowPopup", ShowPopupFromLua);
}
