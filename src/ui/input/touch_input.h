// The one dispatcher of raw touches. Without touches the mouse buttons 0, 1 and 2 stand in as fingers.
#pragma once

#include "platform/engine/scene.h"

// Positions are screen pixels. A handler that is destroyed is unregistered.
class ITouchEvent {
public:
    virtual ~ITouchEvent();

    // True takes the finger: its moves, one a frame even at rest, and its end then follow.
    virtual bool OnTouchBegin(int fingerId, Vector2 pos) = 0;
    virtual void OnTouchMove(int fingerId, Vector2 pos) = 0;
    virtual void OnTouchEnd(int fingerId, Vector2 pos) = 0;
};

class TouchInputProvider final : public Component {
public:
    // Makes the dispatcher under the application root, once.
    static void Init();
    static Ref<TouchInputProvider> instance();

    // Both may be called from inside a handler. A finger that is already down stays unknown to a new handler.
    // A handler that belongs to an object hears nothing more once that is destroyed, even if it never unregisters.
    static void RegisterTouch(ITouchEvent* handler, Ref<Object> owner = {});
    static void UnregisterTouch(ITouchEvent* handler);

    static void OnTouchBegin(int fingerId, Vector2 pos);
    static void OnTouchMove(int fingerId, Vector2 pos);
    static void OnTouchEnd(int fingerId, Vector2 pos);

private:
    void Update() override;
    static void TouchProcess();
    static void MouseProcess();
};
