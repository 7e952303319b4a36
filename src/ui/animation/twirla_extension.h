// The small motions that the whole game shares. Tweens of a widget or panel carry it as their id; tweens of an
// object carry its instance id as text.
#pragma once

#include <string>

#include "platform/tween/tween.h"

class UIPanel;
class UIWidget;

class TwirlaExtension {
public:
    // The instance id as text.
    static std::string IdOf(Ref<Object> object);

    // These kill the widget's or panel's earlier tweens.
    static Tween DOFade(Ref<UIPanel> panel, float endValue, float duration);
    static Tween DOFade(Ref<UIWidget> widget, float endValue, float duration);
    static Tween DOSpriteWidth(Ref<UIWidget> widget, float endValue, float duration);
    // Completes the widget's earlier tweens.
    static Tween DOColor(Ref<UIWidget> widget, Color endValue, float duration);

    // These complete the object's earlier tweens first, and so return to its true resting state. A flash that is
    // cut short never calls back.
    static void DOHittedColor(Ref<UIWidget> widget, Color endValue, Tween::Callback callback = {});
    static Tween DOSpritePunch(Ref<GameObject> go, Vector3 punch, float duration);
    static void DOPopScale(Ref<GameObject> go, float scale);
    static void DOPopFastScale(Ref<GameObject> go, float scale);

    // Up by `offsetY` and back, `count` times. It has no id, and completes the transform's earlier tweens.
    static Tween Bounce(Ref<GameObject> go, float offsetY, int count, float period);

    // Endless wobbles about z. The first also hops, at its parent's origin.
    static void DOShakePunch(Ref<GameObject> go);
    static void DOShakeRoundZAxis(Ref<GameObject> go);

    // Stops the tweens that carry the object's id where they are.
    static void TwirlaKill(Ref<GameObject> go);
};
