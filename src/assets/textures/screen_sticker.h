// What a picture needs of the component that fits a layout to the screen.
#pragma once

#include <functional>

// Implemented by a component, and found with GetComponent<ScreenSticker>().
class ScreenSticker {
public:
    // It has stretched at least once.
    virtual bool hasStretched() const = 0;
    virtual bool runsOnlyOnce() const = 0;
    // The callback runs after the next stretch and, unless it is one-shot, after every later one.
    virtual void AddOnAfterStretched(std::function<void()> callback, bool oneShot) = 0;

protected:
    ~ScreenSticker() = default;
};
