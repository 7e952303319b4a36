/*
 * Four components that move or scale their own object with tweens, started on enabling and stopped
 * on disabling. Each keeps a rest pose, and a restart returns to it first, so that repeated starts
 * do not drift. Stopping also restores the pose, except for the scale pulse, which stays where it
 * was. What ends a motion depends on how its tween is held: by transform, by id or in a member.
 */
#include "ui/animation/looping.h"

#include "ui/animation/twirla_extension.h"

namespace {

constexpr std::string_view PUDDING_ROUTINE = "CoAnimate";
// How long the height's wobble lags behind the width's.
constexpr std::array PUDDING_LAGS = {0.12f, 0.15f, 0.2f, 0.42f, 1.0f};

// A local position in itself, not an offset from the rest position.
constexpr Vector3 END_POSITION{0, 100, 0};
constexpr float HOVER_PAUSE = 2;
constexpr float HOVER_SECONDS = 1;

}  // namespace

REGISTER_TYPE(AnimatePudding, Component, "AnimatePudding") {
    type.Field("kTargetScale", &AnimatePudding::kTargetScale)
        .Field("kDuration", &AnimatePudding::kDuration)
        .Field("playOnce", &AnimatePudding::playOnce)
        .Field("playNotRandom", &AnimatePudding::playNotRandom);
}

// Calling this during a wobble leaves just one running: the reset kills the tweens, and the start
// replaces the routine.
void AnimatePudding::Do(Ref<GameObject> target) {
    const auto pudding = target->GetOrAddComponent<AnimatePudding>();
    pudding->ResetOriginal();
    pudding->StartAnimation();
}

void AnimatePudding::Awake() {
    originalScale = transform()->localScale();
}

void AnimatePudding::OnEnable() {
    Do(gameObject());
}

void AnimatePudding::OnDisable() {
    StopAnimation();
}

void AnimatePudding::StartAnimation() {
    // An old routine may still be waiting out its lag, and would then add a second height tween to
    // the new wobble.
    StopCoroutine(PUDDING_ROUTINE);
    StartCoroutine(PUDDING_ROUTINE, CoAnimate());
}

void AnimatePudding::StopAnimation() {
    StopCoroutine(PUDDING_ROUTINE);
    ResetOriginal();
}

void AnimatePudding::ResetOriginal() {
    Tweens::Kill(transform());
    if (originalScale) transform()->SetLocalScale(*originalScale);
}

void AnimatePudding::TweenScaleToOriginal() {
    if (originalScale) Tweens::Scale(transform(), *originalScale, kDuration * 0.5f);
}

// Width and height run as separate tweens. With the default duration the width takes 1.2 s each
// way and the height 0.6 s, starting 0.12 to 1 s later. The first lag is used when randomness is
// off.
Routine AnimatePudding::CoAnimate() {
    Tweens::Kill(transform());
    ScaleAxis(0, kDuration);

    const auto lag = static_cast<std::size_t>(Random::Looks().Range(0, static_cast<int>(PUDDING_LAGS.size())));
    co_await WaitForSeconds{PUDDING_LAGS[playNotRandom ? 0 : lag]};

    const Tween height = ScaleAxis(1, kDuration * 0.5f);
    // Only a single run reaches its completion callback, since the looping tween has no end. The
    // component may be gone by then, hence the check on the reference.
    if (playOnce) {
        height.OnComplete([self = Ref(this)] {
            if (self) self->TweenScaleToOriginal();
        });
    }
}

// The setter reads the live scale and changes one component, so the width and height tweens can
// overlap without undoing each other. The axis must be 0 or 1, as the target scale has two
// components. The transform is the tween's target, which is how ResetOriginal finds it.
Tween AnimatePudding::ScaleAxis(int axis, float duration) {
    const Ref<Transform> body = transform();
    const auto get = [body, axis] { return body->localScale()[axis]; };
    const auto set = [body, axis](float value) {
        Vector3 scale = body->localScale();
        scale[axis] = value;
        body->SetLocalScale(scale);
    };
    const Tween tween = Tweens::To(get, set, kTargetScale[axis], duration).SetTarget(body).SetEase(Ease::InOutCubic);
    return playOnce ? tween : tween.SetLoops(Tween::ENDLESS, LoopType::Yoyo);
}

REGISTER_TYPE(AnimateScaleUpDown, Component, "AnimateScaleUpDown") {
    type.Field("upScale", &AnimateScaleUpDown::upScale).Field("p_duration", &AnimateScaleUpDown::p_duration);
}

void AnimateScaleUpDown::Awake() {
    orgScale = transform()->localScale();
}

void AnimateScaleUpDown::OnEnable() {
    StartAnimation();
}

void AnimateScaleUpDown::OnDisable() {
    StopAnimation();
}

void AnimateScaleUpDown::StartAnimation() {
    mSequence.Kill();
    // Without this, a restart in mid-pulse would begin from a partly enlarged scale.
    transform()->SetLocalScale(orgScale);
    ScaleUpAndDown();
}

void AnimateScaleUpDown::StopAnimation() {
    mSequence.Kill();
}

void AnimateScaleUpDown::ScaleUpAndDown() {
    mSequence = Tweens::MakeSequence()
                    .Append(Tweens::Scale(transform(), upScale, p_duration))
                    .Append(Tweens::Scale(transform(), orgScale, p_duration))
                    .SetLoops(Tween::ENDLESS)
                    .SetTarget(this);
}

REGISTER_TYPE(AnimateUpDown, Component, "AnimateUpDown") {
    type.Field("offset", &AnimateUpDown::offset)
        .Field("p_duration", &AnimateUpDown::p_duration)
        .Field("p_delay", &AnimateUpDown::p_delay);
}

Ref<AnimateUpDown> AnimateUpDown::Create(Ref<GameObject> go, float duration, float delay, Vector3 yOffset) {
    const auto bob = go->GetOrAddComponent<AnimateUpDown>();
    bob->p_duration = duration;
    bob->p_delay = delay;
    bob->offset = yOffset;
    // The new rest position must be taken before the start, because StartAnimation first moves the
    // object back to the stored one.
    bob->ResetOrgPosition();
    bob->StartAnimation();
    return bob;
}

void AnimateUpDown::Stop(Ref<GameObject> go) {
    if (const auto bob = go->GetComponent<AnimateUpDown>()) bob->StopAnimation();
}

void AnimateUpDown::OnEnable() {
    StartAnimation();
}

void AnimateUpDown::OnDisable() {
    StopAnimation();
}

void AnimateUpDown::StartAnimation() {
    StopAnimation();
    UpDown();
}

void AnimateUpDown::StopAnimation() {
    mSequence.Kill();
    // The first call adopts the present position as the rest position. StartAnimation depends on
    // this, as UpDown reads the value without checking it.
    if (!orgPosition) ResetOrgPosition();
    transform()->SetLocalPosition(*orgPosition);
}

void AnimateUpDown::ResetOrgPosition() {
    orgPosition = transform()->localPosition();
}

void AnimateUpDown::UpDown() {
    const Sequence bob = Tweens::MakeSequence()
                             .Append(Tweens::LocalMove(transform(), *orgPosition + offset, p_duration))
                             .Append(Tweens::LocalMove(transform(), *orgPosition, p_duration));
    // Yoyo plays every second pass backwards, pause included, so pauses meet in pairs. With the
    // defaults, a 2 s bob is followed by 1 s of rest, then by two bobs in a row, then by rest
    // again.
    if (p_delay > 0) bob.AppendInterval(p_delay);
    mSequence = bob.SetLoops(Tween::ENDLESS, LoopType::Yoyo).SetTarget(this);
}

REGISTER_TYPE(GameGoodsHandler, Component, "GameGoodsHandler") {}

void GameGoodsHandler::Do(Ref<GameObject> target) {
    const auto goods = target->GetOrAddComponent<GameGoodsHandler>();
    goods->ResetOriginal();
    goods->CoDoAnimate();
}

void GameGoodsHandler::Awake() {
    originPosition = transform()->localPosition();
}

void GameGoodsHandler::OnEnable() {
    Do(gameObject());
}

void GameGoodsHandler::OnDisable() {
    ResetOriginal();
}

void GameGoodsHandler::ResetOriginal() {
    // The hover targets this component and not the transform, so it is ended by its id. The kill
    // below takes care of tweens on the transform itself.
    TwirlaExtension::TwirlaKill(gameObject());
    Tweens::Kill(transform());
    if (originPosition) transform()->SetLocalPosition(*originPosition);
}

// Backward passes repeat both pauses, so after the first 2 s wait the icon stays 4 s at each end,
// with 1 s of travel between.
void GameGoodsHandler::CoDoAnimate() {
    Tweens::MakeSequence()
        .AppendInterval(HOVER_PAUSE)
        .Append(Tweens::LocalMove(transform(), END_POSITION, HOVER_SECONDS).SetEase(Ease::InSine))
        .AppendInterval(HOVER_PAUSE)
        .SetLoops(Tween::ENDLESS, LoopType::Yoyo)
        .SetId(TwirlaExtension::IdOf(gameObject()))
        .SetTarget(this);
}
