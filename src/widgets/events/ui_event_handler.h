// The interface through which a component hears of touches on its object's collider.
#pragma once

#include "platform/engine/scene.h"
#include "platform/engine/system/input.h"

// One touch gives press, drag start, drags, drag end, release and click, in that order. They go to every handler
// of the pressed object while that is active, also to a disabled one and also once the collider is off.
class UIEventHandler {
public:
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnClick() {}
    // After the second OnClick.
    virtual void OnDoubleClick() {}
    virtual void OnDragStart() {}
    // In screen pixels.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // These three go to the object that another one is dragged over.
    virtual void OnDragOver(Ref<GameObject> /*dragged*/) {}
    virtual void OnDragOut(Ref<GameObject> /*dragged*/) {}
    virtual void OnDrop(Ref<GameObject> /*dragged*/) {}
    // A notch of the wheel is 0.1.
    virtual void OnScroll(float /*delta*/) {}
    // An arrow, Tab, Return or Escape, while the object is selected.
    virtual void OnKey(KeyCode /*key*/) {}
    // The pointer has rested on the object for a while, or has stopped doing so.
    virtual void OnTooltip(bool /*show*/) {}

protected:
    ~UIEventHandler() = default;
};
