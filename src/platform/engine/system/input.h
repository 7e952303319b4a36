// Touches, the mouse and the keys, as they stand in this frame. Positions are pixels from the bottom left.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/core/math.h"

// A letter or digit is its lower-case character: KeyCode{'q'}, KeyCode{'1'}.
enum class KeyCode : std::uint16_t {
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Menu = 319,
};

// A name of the list above, or one character; letter case does not matter.
std::optional<KeyCode> KeyFromName(std::string_view name);

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

class Input {
public:
    static constexpr int MOUSE_BUTTONS = 3;

    static std::span<const Touch> touches();

    static Vector2 mousePosition();
    // Buttons 0, 1 and 2 are left, right and middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    // Notches of the wheel, positive away from the user.
    static float mouseScroll();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // What was typed, with '\b' for Backspace and '\n' for Return.
    static const std::string& typedText();

    // What the window reports, and tests likewise. Events show from the next frame on. A finger, button or key
    // changes at most once a frame, so a press and its release are both seen, however quick.
    // `finger` is any number that tells the fingers apart; the game sees the lowest free id.
    static void PostTouch(std::int64_t finger, TouchPhase phase, Vector2 position);
    static void PostMouseMove(Vector2 position);
    static void PostMouseButton(int button, bool down);
    static void PostMouseScroll(float notches);
    static void PostKey(KeyCode key, bool down);
    static void PostText(std::string text);

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame();
};
