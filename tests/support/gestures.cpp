/*
 * Turns a test's gestures into posted input and engine frames. Touches pass through one helper
 * that posts a phase and runs one frame, so a press and the release that follows it are handled in
 * separate frames. The frames run on the global engine, so one must exist before a gesture is
 * played.
 */
#include "support/gestures.h"

#include "platform/engine/draw/camera.h"
#include "platform/engine/system/engine.h"

namespace {

void PlayTouch(int finger, TouchPhase phase, Vector2 point) {
    Input::PostTouch(finger, phase, point);
    Engine::Get().RunFrame();
}

}  // namespace

Vector2 ScreenPointOf(Ref<GameObject> object) {
    return Camera::main()->WorldToScreenPoint(object->transform()->position());
}

void PressAt(Vector2 point, int finger) {
    PlayTouch(finger, TouchPhase::Began, point);
}

void MoveTo(Vector2 point, int finger) {
    PlayTouch(finger, TouchPhase::Moved, point);
}

void ReleaseAt(Vector2 point, int finger) {
    PlayTouch(finger, TouchPhase::Ended, point);
}

void TypeText(std::string text) {
    Input::PostText(std::move(text));
    Engine::Get().RunFrame();
}

void Tap(Vector2 point) {
    PressAt(point);
    ReleaseAt(point);
}

void Tap(Ref<GameObject> object) {
    Tap(ScreenPointOf(object));
}

// With 5 steps from x 0 to 100 the moves land on 20, 40, 60, 80 and 100.
void Drag(Vector2 from, Vector2 to, int steps) {
    PressAt(from);
    for (int step = 1; step <= steps; ++step) MoveTo(Lerp(from, to, ToFloat(step) / ToFloat(steps)));
    ReleaseAt(to);
}

void ClickMouse(Vector2 point, int button) {
    // The move gets no frame of its own: it is handled together with the press.
    Input::PostMouseMove(point);
    for (const bool down : {true, false}) {
        Input::PostMouseButton(button, down);
        Engine::Get().RunFrame();
    }
}

void HitKey(KeyCode key) {
    for (const bool down : {true, false}) {
        Input::PostKey(key, down);
        Engine::Get().RunFrame();
    }
}
