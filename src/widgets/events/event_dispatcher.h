// Follows each finger and mouse button from press to release, and sends their events. UICamera owns the one
// dispatcher and answers from its state.
#pragma once

#include <map>

#include "widgets/events/ui_camera.h"

class EventDispatcher {
public:
    // Sends the events of this frame's input.
    void ProcessFrame();
    // Releases whatever is held, without a click or a drop.
    void CancelPresses();

    UITouch* currentTouch = nullptr;
    Vector3 lastWorldPosition;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    int pressCount = 0;

private:
    // How far a pointer moves before a drag starts, and how far it may stray and still click.
    struct Slop {
        float drag, click;
    };
    static Slop SlopOf(const UITouch& touch);

    void ProcessFinger(const Touch& finger);
    void ProcessMouse();
    void ProcessHover();
    void ProcessKeys();

    // Makes the touch the current one, at its new position.
    void Track(UITouch& touch, Vector2 position);
    void Press(int id, Vector2 position);
    void Move(UITouch& touch, Vector2 position);
    void Release(UITouch& touch, bool canceled);
    void Click(const UITouch& touch);
    void Select(Ref<GameObject> object, int touchId);
    void SetMouseOver(Ref<GameObject> object);
    void UpdateTooltip(Ref<GameObject> restingOn);

    // The touches that are held, by id.
    std::map<int, UITouch> mTouches;
    int mSelectingTouch = UICamera::NO_TOUCH;
    UITouch mMouse{.id = -1};
    bool mMouseSeen = false;
    Ref<GameObject> mMouseOver;
    Ref<GameObject> mLastClicked;
    float mLastClickTime = 0;
    Ref<GameObject> mRestingOn;
    float mRestingSince = 0;
    bool mTooltipShown = false;
};
