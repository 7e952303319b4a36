// The ready-made motions of Kestrix.GameObject. Apart from the rotation they ignore a missing object.
#include "assets/pools/spawn.h"
#include "assets/textures/vexil_flow_texture.h"
#include "lua_api/objects/game_object.h"
#include "lua_api/objects/helper_components.h"
#include "lua_core/lua_rgs_helper.h"
#include "ui/animation/looping.h"
#include "ui/animation/twirla_extension.h"
#include "ui/effects/popups/coin_route.h"
#include "widgets/controls/ui_button_scale.h"
#include "widgets/sprites/ui_sprite_animation.h"
#include "widgets/ui_panel.h"

namespace {

using EaseName = std::optional<LuaStringBuffer>;

// The scale factor of a pop when the script names none, used only by TweenVexilPopScale.
constexpr float POP_FACTOR = 1.2f;
constexpr float BOB_SECONDS = 1;
constexpr float BOB_PAUSE = 0.5f;
constexpr float DEGREES_PER_SECOND = 20;
constexpr float ROUTE_SECONDS = 0.6f;
// How far the middle of a flight lies off the straight way: in local units, and in world units.
constexpr Vector3 COIN_BEND{-20, 40, 0};
constexpr Vector3 ROUTE_BEND{-0.05f, -0.05f, 0};

// Scripts pass these numbers as they stand. A number outside the list reaches the default case in
// Rotate and starts nothing.
enum RotateCommand { Stepwise = 1, Wait = 2, Stop = 3, PerFrame = 4 };

// A missing name gives the fallback, but an unknown one throws instead of being replaced. The
// motions below call this before they kill anything, so a wrong name leaves the running motion as
// it was.
Ease EaseOr(const EaseName& name, Ease fallback) {
    if (!name) return fallback;
    if (const std::optional<Ease> ease = EaseFromName(name->buffer)) return *ease;
    throw std::invalid_argument("no ease is called \"" + name->buffer + '"');
}

// The middle point is halfway between the ends, moved by the bend. From (0, 0, 0) to (100, 0, 0)
// with COIN_BEND it is (50, 0, 0) + (-20, 40, 0) = (30, 40, 0).
std::array<Vector3, 3> BentWay(Vector3 from, Vector3 to, Vector3 bend) {
    return {from, (from + to) / 2.0f + bend, to};
}

void MoveTo(Ref<Transform> node, Vector3 target, float duration, EaseName easeName, std::optional<bool> speedBased) {
    if (!node) return;
    const Ease ease = EaseOr(easeName, Ease::Linear);
    // Ends what still runs on the node, or two tweens would write its position in the same frame.
    Tweens::Kill(node);
    Tweens::LocalMove(node, target, duration).SetSnapping().SetEase(ease).SetSpeedBased(speedBased.value_or(false));
}

void CurveTo(Ref<Transform> node, Vector3 target, float duration, EaseName easeName, std::optional<bool> speedBased) {
    if (!node) return;
    const Ease ease = EaseOr(easeName, Ease::InSine);
    Tweens::Kill(node);
    // The start is read after the kill, so the way begins wherever the node stands by then.
    Tweens::LocalPath(node, BentWay(node->localPosition(), target, COIN_BEND), duration, PathType::CatmullRom)
        .SetEase(ease)
        .SetSpeedBased(speedBased.value_or(false));
}

void Bob(Ref<AnimateUpDown> bob, bool on, std::optional<float> duration, std::optional<float> pause) {
    if (!bob) return;
    if (!on) return bob->StopAnimation();
    // Both settings are written at each start, so a value the script leaves out goes back to its
    // default and not to that of the last start.
    bob->p_duration = duration.value_or(BOB_SECONDS);
    bob->p_delay = pause.value_or(BOB_PAUSE);
    bob->StartAnimation();
}

void Scale(Ref<Transform> node, Vector3 from, Vector3 to, float duration, EaseName easeName) {
    if (!node) return;
    const Ease ease = EaseOr(easeName, Ease::InOutBack);
    Tweens::Kill(node);
    // This component animates the same scale and would work against the tween, so it is switched
    // off. This function does not switch it on again.
    if (const auto rival = node->GetComponent<TweenScale>()) rival->SetEnabled(false);
    node->SetLocalScale(from);
    Tweens::Scale(node, to, duration).SetEase(ease).OnComplete([node, to] {
        // The button is looked up only when the scaling completes. It must learn the new resting
        // scale, or it would go on treating the old one as normal.
        if (const auto button = node->GetComponent<UIButtonScale>()) button->SetNormalScale(to);
    });
}

void Swing(Ref<Transform> node, Vector2 offset, float duration, EaseName easeName, std::optional<int> loops) {
    if (!node) return;
    const Ease ease = EaseOr(easeName, Ease::Linear);
    Tweens::Kill(node);
    // The offset counts from the present local position, and the target's z is 0 whatever the
    // node's own z is. From (10, 20, 5) an offset of (0, 30) leads to (10, 50, 0). Without a loop
    // count the node goes to and fro until something kills the tween.
    Tweens::LocalMove(node, Vector3(Vector2(node->localPosition()) + offset, 0), duration)
        .SetSnapping()
        .SetEase(ease)
        .SetLoops(loops.value_or(Tween::ENDLESS), LoopType::Yoyo);
}

// A fade first ends every motion of the object, its pops and wobbles too.
void Fade(Ref<GameObject> object, float from, float to, float duration, EaseName easeName) {
    if (!object) return;
    const Ease ease = EaseOr(easeName, Ease::InOutBack);
    Tweens::Kill(object);
    const auto panel = object->GetComponent<UIPanel>();
    // An object without a panel cannot fade, but its motions have already been ended by now.
    if (!panel) return;
    panel->SetAlpha(from);
    // The fade acts on the panel but is filed under the object, so that the kill at the top of the
    // next fade finds it.
    TwirlaExtension::DOFade(panel, to, duration).SetTarget(object).SetEase(ease);
}

void Kill(Ref<GameObject> object, std::optional<bool> complete) {
    if (!object) return;
    const Ref<Transform> node = object->transform();
    // Motions are filed under two keys: an id that TwirlaExtension derives from the object, and
    // the transform, which the moves, scales and swings above use. Both have to be killed to bring
    // the object to rest.
    Tweens::Kill(TwirlaExtension::IdOf(object), complete.value_or(false));
    Tweens::Kill(node, complete.value_or(false));
}

void Rotate(Ref<GameObject> object, int command, std::optional<float> amount) {
    // The component is added here if need be, whatever the command, so even a Stop leaves one on
    // the object.
    const auto rotation = GameMod::Rotate2DComponent::CheckArg(object);
    // The amount is a speed in degrees a second for the two starting commands, seconds for Wait,
    // and unused for Stop. Routines that already run read the speed at each step, so they take on
    // the new one too.
    if (command == Stepwise || command == PerFrame) rotation->YO_angleSpeed = amount.value_or(DEGREES_PER_SECOND);
    switch (command) {
        case Stepwise: return rotation->Play();
        case Wait: return rotation->Wait(amount.value_or(0));
        case Stop: return rotation->Stop();
        case PerFrame: return rotation->PlayUpdate();
        default: return;
    }
}

void FlowLight(Ref<VexilFlowTexture> light, std::optional<float> interval, std::optional<float> uvSpeed) {
    if (!light) return;
    // Unlike in Bob, a value left out keeps what the texture has now. Both are set before the
    // texture is retried and played.
    if (interval) light->mTimeInteval = *interval;
    if (uvSpeed) light->mUvSpeed = *uvSpeed;
    light->RetryTexture();
    light->PlayOnceAgain();
}

void Punch(Ref<GameObject> object, Vector3 punch, float duration, std::optional<int> loops) {
    if (object) TwirlaExtension::DOSpritePunch(object, punch, duration).SetLoops(loops.value_or(1), LoopType::Yoyo);
}

void RestartSprites(Ref<UISpriteAnimation> animation) {
    if (animation) animation->ResetToBeginning();
}

// START is a template argument, so each effect gets a plain function of its own that can be
// registered, with the check for a missing object written once.
template <void (*START)(Ref<GameObject>)>
void Wobble(Ref<GameObject> object) {
    if (object) START(object);
}

void Pudding(Ref<AnimatePudding> pudding, bool on, std::optional<bool> notRandom) {
    // On an inactive object the whole call is ignored, a request to stop included.
    if (!pudding || !pudding->gameObject()->activeInHierarchy()) return;
    if (!on) return pudding->StopAnimation();
    pudding->playNotRandom = notRandom.value_or(false);
    pudding->StartAnimation();
}

void FlyShape(Ref<GameObject> parent, int shape, Vector3 from, Vector3 to) {
    if (!parent) return;
    // The result can be empty, in which case nothing flies.
    const Lease flyer = Qfx7_CoinRouteeHandler::CreateShape(parent, shape);
    if (!flyer) return;
    flyer->transform()->SetPosition(from);
    // Both ends are world positions, hence Path with ROUTE_BEND and not LocalPath with COIN_BEND.
    // The callback holds its own copy of the lease until the flight completes and then recycles
    // the shape.
    Tweens::Path(flyer->transform(), BentWay(from, to, ROUTE_BEND), ROUTE_SECONDS)
        .SetEase(Ease::Linear)
        .OnComplete([flyer] { GreenRecycle(flyer); });
}

}  // namespace

void LuaToGameObject::TweenVexilPopScale(Ref<GameObject> object, std::optional<float> factor) {
    if (object) TwirlaExtension::DOPopScale(object, factor.value_or(POP_FACTOR));
}

// The left-hand names are the ones scripts call, and some differ widely from the functions behind
// them: GO_TweenCoinPosition runs CurveTo, and GO_TweenVexilCoinRoutee runs FlyShape.
void LuaToGameObject::AddTweens(LuaScope& scope) {
    scope.FunctionX("GO_TweenPosition", MoveTo)
        .FunctionX("GO_TweenCoinPosition", CurveTo)
        .FunctionX("GO_TweenVexilUpDown", Bob)
        .FunctionX("GO_TweenVexilScale", Scale)
        .FunctionX("GO_TweenVexilSwing", Swing)
        .FunctionX("GO_TweenVexilFade", Fade)
        .FunctionX("GO_TweenVexilKill", Kill)
        .FunctionX("GO_TweenVexilRotate", Rotate)
        .FunctionX("GO_TweenVexilFlowLight", FlowLight)
        .FunctionX("GO_TweenVexilPunch", Punch)
        .FunctionX("GO_TweenVexilAnimSprite", RestartSprites)
        .FunctionX("GO_TweenVexilPopScale", TweenVexilPopScale)
        .FunctionX("GO_TweenVexilShakePunch", Wobble<TwirlaExtension::DOShakePunch>)
        .FunctionX("GO_TweenVexilShakeRound", Wobble<TwirlaExtension::DOShakeRoundZAxis>)
        .FunctionX("GO_TweenVexilPudding", Pudding)
        .FunctionX("GO_TweenVexilCoinRoutee", FlyShape);
}
