/*
 * Ready-made tween effects for widgets, panels and game objects. Fades, widths and plain colours
 * are filed under the widget or panel itself, while most object effects are filed under the text
 * of the object's instance id. Before starting, an effect either kills its predecessor, going on
 * from the present value, or completes it, so that the value read next is a resting one.
 */
#include "ui/animation/twirla_extension.h"

#include "foundation/gc_optimize.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace {

// Out from the start, and back from `backAt`, each in `seconds`.
struct ThereAndBack {
    float seconds;
    // Must not be less than `seconds`, or the two halves overlap. The gap is a hold: FLASH goes
    // out by 0.2, holds until 0.3 and is back at 0.5.
    float backAt;
};
constexpr ThereAndBack FLASH{0.2f, 0.3f};
constexpr ThereAndBack POP{0.2f, 0.3f};
constexpr ThereAndBack FAST_POP{0.12f, 0.2f};

constexpr float SWING_SECONDS = 0.2f;
// Eleven swings of 0.2 s make a round of 2.2 s. The last returns to 0, so an object that began
// unrotated loops without a jump.
constexpr std::array<float, 11> SWING_DEGREES = {5, -5, 5, -5, 5, -5, 5, -5, 0, -5, 0};

struct Hop {
    float time;
    float height;
    float seconds;
};
// The height is reached after `seconds` and left again in the same time, so the hops fill 0 to
// 0.4, 0.6 to 1 and 1 to 1.2, inside one round of swings.
constexpr std::array<Hop, 3> HOPS = {{{0, 0.19f, 0.2f}, {0.6f, 0.19f, 0.2f}, {1, 0.09f, 0.1f}}};

template <class Faded>
Tween FadeTo(Ref<Faded> rect, float alpha, float duration) {
    // Stops an earlier fade where it is, and the new one starts from that alpha.
    Tweens::Kill(rect);
    return Tweens::To([rect] { return rect->alpha(); }, [rect](float value) { rect->SetAlpha(value); }, alpha, duration)
        .SetTarget(rect)
        .SetId(rect);
}

Tween ColorTo(Ref<UIWidget> widget, Color color, float duration) {
    return Tweens::To([widget] { return widget->color(); }, [widget](Color value) { widget->SetColor(value); }, color,
                      duration)
        .SetTarget(widget);
}

Sequence SequenceOf(Ref<GameObject> go) {
    const Sequence sequence = Tweens::MakeSequence();
    sequence.SetId(TwirlaExtension::IdOf(go)).SetTarget(go);
    return sequence;
}

void Pop(Ref<GameObject> go, float scale, ThereAndBack timing) {
    // Has to precede the reading of the scale. A second pop to 1.2 during the first would
    // otherwise take a half-grown scale as the rest, and the object would end up larger each time.
    Tweens::Complete(TwirlaExtension::IdOf(go));
    const Ref<Transform> body = go->transform();
    const Vector3 rest = body->localScale();
    SequenceOf(go)
        .Insert(0, Tweens::Scale(body, rest * scale, timing.seconds))
        .Insert(timing.backAt, Tweens::Scale(body, rest, timing.seconds));
}

Sequence Wobble(Ref<GameObject> go) {
    TwirlaExtension::TwirlaKill(go);
    const Sequence wobble = SequenceOf(go);
    for (const float degrees : SWING_DEGREES)
        wobble.Append(Tweens::LocalRotate(go->transform(), {0, 0, degrees}, SWING_SECONDS));
    return wobble;
}

}  // namespace

// A component and its game object have different instance ids, so their effects can be stopped
// separately.
std::string TwirlaExtension::IdOf(Ref<Object> object) {
    return GCOptimize::X_IntToString(object->GetInstanceID());
}

Tween TwirlaExtension::DOFade(Ref<UIPanel> panel, float endValue, float duration) {
    return FadeTo(panel, endValue, duration);
}

Tween TwirlaExtension::DOFade(Ref<UIWidget> widget, float endValue, float duration) {
    return FadeTo(widget, endValue, duration);
}

Tween TwirlaExtension::DOSpriteWidth(Ref<UIWidget> widget, float endValue, float duration) {
    Tweens::Kill(widget);
    const auto get = [widget] { return ToFloat(widget->width()); };
    // Widths are whole numbers, so 10.9 is set as 10.
    const auto set = [widget](float width) { widget->SetWidth(FloorToInt(width)); };
    return Tweens::To(get, set, endValue, duration).SetTarget(widget).SetId(widget);
}

Tween TwirlaExtension::DOColor(Ref<UIWidget> widget, Color endValue, float duration) {
    Tweens::Complete(widget);
    return ColorTo(widget, endValue, duration).SetId(widget);
}

void TwirlaExtension::DOHittedColor(Ref<UIWidget> widget, Color endValue, Tween::Callback callback) {
    Tweens::Complete(IdOf(widget->gameObject()));
    const Sequence flash = SequenceOf(widget->gameObject())
                               .Insert(0, ColorTo(widget, endValue, FLASH.seconds))
                               .Insert(FLASH.backAt, ColorTo(widget, widget->color(), FLASH.seconds));
    if (callback) flash.AppendCallback(std::move(callback));
}

Tween TwirlaExtension::DOSpritePunch(Ref<GameObject> go, Vector3 punch, float duration) {
    Tweens::Complete(IdOf(go));
    return Tweens::PunchPosition(go->transform(), punch, duration, 0).SetId(IdOf(go));
}

void TwirlaExtension::DOPopScale(Ref<GameObject> go, float scale) {
    Pop(go, scale, POP);
}

void TwirlaExtension::DOPopFastScale(Ref<GameObject> go, float scale) {
    Pop(go, scale, FAST_POP);
}

Tween TwirlaExtension::Bounce(Ref<GameObject> go, float offsetY, int count, float period) {
    const Ref<Transform> body = go->transform();
    // Completed by transform, since a bounce is given no id; TwirlaKill does not stop it.
    Tweens::Complete(body);
    const Vector3 rest = body->localPosition();
    const std::array path = {rest, rest + Vector3(0, offsetY, 0), rest};
    return Tweens::LocalPath(body, path, period).SetEase(Ease::OutBounce).SetLoops(count);
}

void TwirlaExtension::DOShakePunch(Ref<GameObject> go) {
    const Sequence wobble = Wobble(go);
    for (const auto& [time, height, seconds] : HOPS) {
        // These are absolute local positions, so the object hops from and lands on its parent's
        // origin, wherever it was placed before.
        wobble.Insert(time, Tweens::LocalMove(go->transform(), {0, height, 0}, seconds));
        wobble.Insert(time + seconds, Tweens::LocalMove(go->transform(), {}, seconds));
    }
    wobble.SetLoops(Tween::ENDLESS);
}

void TwirlaExtension::DOShakeRoundZAxis(Ref<GameObject> go) {
    Wobble(go).SetLoops(Tween::ENDLESS);
}

void TwirlaExtension::TwirlaKill(Ref<GameObject> go) {
    // Ends pops, punches, hit flashes and the endless shakes, leaving the object in its present
    // pose. Tweens filed under a widget or panel go on.
    Tweens::Kill(IdOf(go));
}
