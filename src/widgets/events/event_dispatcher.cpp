#include "widgets/events/event_dispatcher.h"

namespace {

constexpr float DOUBLE_CLICK_SECONDS = 0.35f;
constexpr float TOOLTIP_SECONDS = 1;
constexpr float SCROLL_PER_NOTCH = 0.1f;
constexpr std::array SENT_KEYS{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                               KeyCode::Tab,     KeyCode::Return,    KeyCode::Escape};

template <class Method, class... Arguments>
void Notify(Ref<GameObject> object, Method method, Arguments... arguments) {
    if (!object || !object->activeInHierarchy()) return;
    std::vector<Ref<UIEventHandler>> handlers;
    object->GetComponents(handlers);
    for (const Ref<UIEventHandler>& handler : handlers) {
        if (handler) Guarded("widget event", [&] { std::invoke(method, *handler, arguments...); });
    }
}

bool IsMouse(const UITouch& touch) {
    return touch.id < 0;
}

}  // namespace

EventDispatcher::Slop EventDispatcher::SlopOf(const UITouch& touch) {
    return IsMouse(touch) ? Slop{.drag = 4, .click = 10} : Slop{.drag = 12, .click = 30};
}

void EventDispatcher::ProcessFrame() {
    for (const Touch& finger : Input::touches()) ProcessFinger(finger);
    ProcessMouse();
    ProcessHover();
    currentTouch = nullptr;
    ProcessKeys();
}

void EventDispatcher::CancelPresses() {
    if (currentTouch) return;
    while (!mTouches.empty()) Release(mTouches.begin()->second, true);
}

void EventDispatcher::ProcessFinger(const Touch& finger) {
    if (finger.phase == TouchPhase::Began) return Press(finger.fingerId, finger.position);
    const auto held = mTouches.find(finger.fingerId);
    if (held == mTouches.end()) return;
    if (finger.phase == TouchPhase::Canceled) return Release(held->second, true);
    Move(held->second, finger.position);
    if (finger.phase == TouchPhase::Ended) Release(held->second, false);
}

void EventDispatcher::ProcessMouse() {
    for (int button = 0; button < Input::MOUSE_BUTTONS; ++button) {
        const int id = -1 - button;
        if (Input::GetMouseButtonDown(button)) {
            Press(id, Input::mousePosition());
        } else if (const auto held = mTouches.find(id); held != mTouches.end()) {
            Move(held->second, Input::mousePosition());
            if (!Input::GetMouseButton(button)) Release(held->second, false);
        }
    }
}

void EventDispatcher::ProcessHover() {
    if (!mTouches.empty()) {
        const UITouch& touch = mTouches.begin()->second;
        return UpdateTooltip(touch.dragStarted ? nullptr : touch.pressed);
    }
    // On a touch screen the mouse never moves, and must not hover in a corner.
    mMouseSeen |= Input::mousePosition() != mMouse.pos;
    if (!mMouseSeen) return UpdateTooltip({});
    Track(mMouse, Input::mousePosition());
    SetMouseOver(mMouse.current);
    if (const float notches = Input::mouseScroll(); notches != 0) {
        Notify(mMouse.current, &UIEventHandler::OnScroll, notches * SCROLL_PER_NOTCH);
    }
    UpdateTooltip(mMouse.current);
}

void EventDispatcher::ProcessKeys() {
    for (const KeyCode key : SENT_KEYS) {
        if (Input::GetKeyDown(key)) Notify(selected, &UIEventHandler::OnKey, key);
    }
}

void EventDispatcher::Track(UITouch& touch, Vector2 position) {
    const std::optional<UICamera::Hit> hit = UICamera::Raycast(position);
    currentTouch = &touch;
    touch.lastPos = std::exchange(touch.pos, position);
    touch.delta = position - touch.lastPos;
    hovered = touch.current = hit ? hit->object : nullptr;
    if (!hit) return;
    lastWorldPosition = hit->point;
    if (!touch.pressed) touch.pressedCam = hit->camera;
}

void EventDispatcher::Press(int id, Vector2 position) {
    if (const auto held = mTouches.find(id); held != mTouches.end()) Release(held->second, true);
    UITouch& touch = mTouches[id] = {.id = id, .pos = position, .lastPos = position};
    ++pressCount;
    Track(touch, position);
    touch.pressed = touch.current;
    Notify(touch.pressed, &UIEventHandler::OnPress, true);
    Select(touch.pressed, id);
}

void EventDispatcher::Move(UITouch& touch, Vector2 position) {
    const Ref<GameObject> wasOver = touch.current;
    Track(touch, position);
    touch.totalDelta += touch.delta;
    if (!touch.pressed || touch.delta == Vector2(0)) return;

    const float distance = glm::length(touch.totalDelta);
    if (!touch.dragStarted) {
        if (distance <= SlopOf(touch).drag) return;
        touch.dragStarted = true;
        touch.delta = touch.totalDelta;
        Notify(touch.pressed, &UIEventHandler::OnDragStart);
    }
    if (touch.current != wasOver) {
        Notify(wasOver, &UIEventHandler::OnDragOut, touch.pressed);
        Notify(touch.current, &UIEventHandler::OnDragOver, touch.pressed);
    }

    // A handler may ask for BasedOnDelta in every drag, which must not bring back a click that was given up.
    using enum UITouch::ClickNotification;
    const bool clickGivenUp = touch.clickNotification == None;
    Notify(touch.pressed, &UIEventHandler::OnDrag, touch.delta);
    if (clickGivenUp || (touch.clickNotification == BasedOnDelta && distance > SlopOf(touch).click)) {
        touch.clickNotification = None;
    }
}

void EventDispatcher::Release(UITouch& touch, bool canceled) {
    currentTouch = &touch;
    if (canceled) {
        hovered = touch.current = {};
    } else if (touch.dragStarted) {
        // The last drag may have switched the dragged object's collider off.
        Track(touch, touch.pos);
    }
    if (touch.dragStarted) Notify(touch.pressed, &UIEventHandler::OnDragEnd);
    Notify(touch.pressed, &UIEventHandler::OnPress, false);

    const bool isOver = touch.current == touch.pressed;
    const bool isNear = glm::length(touch.totalDelta) <= SlopOf(touch).click;
    if (!canceled && touch.clickNotification != UITouch::ClickNotification::None && (isOver || isNear)) {
        Click(touch);
    } else if (touch.dragStarted && !isOver) {
        Notify(touch.current, &UIEventHandler::OnDrop, touch.pressed);
    }
    // A release leaves a button in its normal state, so the mouse has to come over it anew.
    if (IsMouse(touch) && isOver && mMouseOver == touch.pressed) mMouseOver = {};
    if (mSelectingTouch == touch.id) Select({}, UICamera::NO_TOUCH);
    currentTouch = nullptr;
    mTouches.erase(int{touch.id});
}

void EventDispatcher::Click(const UITouch& touch) {
    const bool isSecond = touch.pressed == mLastClicked && Time::unscaledTime() - mLastClickTime < DOUBLE_CLICK_SECONDS;
    mLastClicked = isSecond ? nullptr : touch.pressed;
    mLastClickTime = Time::unscaledTime();
    Notify(touch.pressed, &UIEventHandler::OnClick);
    if (isSecond) Notify(touch.pressed, &UIEventHandler::OnDoubleClick);
}

void EventDispatcher::Select(Ref<GameObject> object, int touchId) {
    mSelectingTouch = touchId;
    if (object == selected) return;
    Notify(std::exchange(selected, object), &UIEventHandler::OnSelect, false);
    Notify(object, &UIEventHandler::OnSelect, true);
}

void EventDispatcher::SetMouseOver(Ref<GameObject> object) {
    if (object == mMouseOver) return;
    Notify(std::exchange(mMouseOver, object), &UIEventHandler::OnHover, false);
    Notify(object, &UIEventHandler::OnHover, true);
}

void EventDispatcher::UpdateTooltip(Ref<GameObject> restingOn) {
    if (restingOn != mRestingOn) {
        if (std::exchange(mTooltipShown, false)) Notify(mRestingOn, &UIEventHandler::OnTooltip, false);
        mRestingOn = restingOn;
        mRestingSince = Time::unscaledTime();
    }
    if (mTooltipShown || !mRestingOn || Time::unscaledTime() - mRestingSince < TOOLTIP_SECONDS) return;
    mTooltipShown = true;
    Notify(mRestingOn, &UIEventHandler::OnTooltip, true);
}
