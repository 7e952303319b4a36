/*
 * Turns posted input into a state that holds still for a whole frame. The Post methods only queue
 * events; BeginFrame ages the last frame's state, then applies the queue in order up to the first
 * event that refuses. So a press and a release that arrive together are seen in two frames, and
 * nothing overtakes them. It is all kept in gState without a lock, so posting, BeginFrame and
 * reading belong on one thread.
 */
#include "platform/engine/system/input.h"

#include <strings.h>

#include <bitset>
#include <functional>
#include <vector>

#include "platform/pack/ascii.h"

namespace {

constexpr std::size_t KEY_CODES = 512;

// Things that are either held or not: keys, or mouse buttons.
struct Switches {
    std::bitset<KEY_CODES> held;
    std::bitset<KEY_CODES> changed;

    bool IsHeld(std::size_t index) const { return index < KEY_CODES && held[index]; }
    // Set allows one change a frame, so held and changed together mean that it was up in the last
    // frame.
    bool WentDown(std::size_t index) const { return IsHeld(index) && changed[index]; }
    // False when it has changed in this frame already.
    bool Set(std::size_t index, bool down) {
        // A repeated press changes nothing and counts as done, so it does not hold up the queue. A
        // negative button, cast to an unsigned index, is out of range and ends here too.
        if (index >= KEY_CODES || held[index] == down) return true;
        if (changed[index]) return false;
        held[index] = down;
        changed[index] = true;
        return true;
    }
};

struct State {
    // Each applies itself, or answers false when it has to wait for the next frame.
    std::vector<std::function<bool()>> events;
    // Runs parallel to fingers: the same index is the same touch, so both must grow and shrink
    // together.
    std::vector<Touch> touches;
    // The poster's number of each touch.
    std::vector<std::int64_t> fingers;
    Switches keys;
    Switches buttons;
    Vector2 mouse;
    float scroll = 0;
    std::string typed;
} gState;

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// With 0 and 2 in use the answer is 1. A touch that has ended keeps its number until AgeTouches
// removes it.
int LowestFreeFingerId() {
    int id = 0;
    while (std::ranges::count(gState.touches, id, &Touch::fingerId) > 0) ++id;
    return id;
}

bool ApplyTouch(std::int64_t finger, TouchPhase phase, Vector2 position) {
    const auto known = std::ranges::find(gState.fingers, finger);
    if (known == gState.fingers.end()) {
        if (phase != TouchPhase::Began) return true;
        gState.touches.push_back({LowestFreeFingerId(), phase, position});
        gState.fingers.push_back(finger);
        return true;
    }
    Touch& touch = gState.touches[static_cast<std::size_t>(known - gState.fingers.begin())];
    const bool movesOn = touch.phase == TouchPhase::Moved && phase == TouchPhase::Moved;
    // One phase a frame: a move right after Began waits, or the game would miss the Began. Only
    // moves merge, and the last position wins.
    if (touch.phase != TouchPhase::Stationary && !movesOn) return false;
    touch.phase = IsOver(phase) ? phase : TouchPhase::Moved;
    touch.position = position;
    return true;
}

void AgeTouches() {
    // From the back, so that an erased entry does not shift those still to be visited.
    for (auto i = std::ssize(gState.touches) - 1; i >= 0; --i) {
        const auto touch = gState.touches.begin() + i;
        if (IsOver(touch->phase)) {
            gState.touches.erase(touch);
            gState.fingers.erase(gState.fingers.begin() + i);
        } else {
            touch->phase = TouchPhase::Stationary;
        }
    }
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    using enum KeyCode;
    static constexpr std::pair<const char*, KeyCode> NAMES[] = {
        {"Backspace", Backspace},
        {"Tab", Tab},
        {"Return", Return},
        {"Escape", Escape},
        {"Space", Space},
        {"Delete", Delete},
        {"UpArrow", UpArrow},
        {"DownArrow", DownArrow},
        {"RightArrow", RightArrow},
        {"LeftArrow", LeftArrow},
        {"Home", Home},
        {"End", End},
        {"PageUp", PageUp},
        {"PageDown", PageDown},
        {"RightShift", RightShift},
        {"LeftShift", LeftShift},
        {"RightControl", RightControl},
        {"LeftControl", LeftControl},
        {"RightAlt", RightAlt},
        {"LeftAlt", LeftAlt},
        {"Menu", Menu},
    };
    // The key code of a single character is its lower-case character value: "A" gives 97.
    if (name.size() == 1) return static_cast<KeyCode>(static_cast<unsigned char>(LowerLetter(name[0])));
    for (const auto& [text, key] : NAMES) {
        // The copy supplies the closing zero that strcasecmp needs and a string_view may lack.
        if (strcasecmp(text, std::string(name).c_str()) == 0) return key;
    }
    return {};
}

// A view into the live list, good only until the next BeginFrame or Reset.
std::span<const Touch> Input::touches() {
    return gState.touches;
}

Vector2 Input::mousePosition() {
    return gState.mouse;
}

bool Input::GetMouseButton(int button) {
    return gState.buttons.IsHeld(static_cast<std::size_t>(button));
}

bool Input::GetMouseButtonDown(int button) {
    return gState.buttons.WentDown(static_cast<std::size_t>(button));
}

float Input::mouseScroll() {
    return gState.scroll;
}

bool Input::GetKey(KeyCode key) {
    return gState.keys.IsHeld(static_cast<std::size_t>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    return gState.keys.WentDown(static_cast<std::size_t>(key));
}

const std::string& Input::typedText() {
    return gState.typed;
}

void Input::PostTouch(std::int64_t finger, TouchPhase phase, Vector2 position) {
    gState.events.emplace_back([=] { return ApplyTouch(finger, phase, position); });
}

void Input::PostMouseMove(Vector2 position) {
    // A function holds two floats in place, but a vector on the heap; this comes in every frame of aiming.
    gState.events.emplace_back([x = position.x, y = position.y] {
        // A press or a release is seen where it happened.
        if (gState.buttons.changed.any()) return false;
        gState.mouse = {x, y};
        return true;
    });
}

void Input::PostMouseButton(int button, bool down) {
    gState.events.emplace_back([=] { return gState.buttons.Set(static_cast<std::size_t>(button), down); });
}

void Input::PostMouseScroll(float notches) {
    gState.events.emplace_back([notches] {
        gState.scroll += notches;
        return true;
    });
}

void Input::PostKey(KeyCode key, bool down) {
    gState.events.emplace_back([=] { return gState.keys.Set(static_cast<std::size_t>(key), down); });
    // Queued behind the key itself, so the text is not seen before the key. Repeated presses add
    // text each time, though the key stays held.
    if (down && key == KeyCode::Backspace) PostText("\b");
    if (down && key == KeyCode::Return) PostText("\n");
}

void Input::PostText(std::string text) {
    gState.events.emplace_back([text = std::move(text)] {
        gState.typed += text;
        return true;
    });
}

// Drops the waiting events as well, so a new engine starts with nothing held.
void Input::Reset() {
    gState = {};
}

void Input::BeginFrame() {
    AgeTouches();
    gState.keys.changed.reset();
    gState.buttons.changed.reset();
    gState.scroll = 0;
    gState.typed.clear();
    // An event must not post another while it is applied, as growing the vector would invalidate
    // this iterator. The refused event stays in front and succeeds in the next frame, once the
    // resets above have cleared what stopped it.
    auto waiting = gState.events.begin();
    while (waiting != gState.events.end() && (*waiting)()) ++waiting;
    gState.events.erase(gState.events.begin(), waiting);
}
