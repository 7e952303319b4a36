// What panels and widgets share: an alpha that also fades every panel and widget below them.
#pragma once

#include "platform/engine/scene.h"

class UIRect {
public:
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Its own alpha times that of every panel and widget above it.
    float finalAlpha() const;

protected:
    ~UIRect() = default;

    // Takes the nearest panel or widget on the object or above it as the one that fades this.
    void InheritAlphaFrom(Ref<Transform> start);

    Ref<UIRect> mParentRect;
};
