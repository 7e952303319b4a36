// Counts a creature's turns toward an action that it takes once in so many.
#pragma once

#include <algorithm>

class RoundCounter {
public:
    // An interval below 1 is never due.
    explicit RoundCounter(int interval = 0) : mInterval(std::max(interval, 0)) { Restart(); }

    // Counts one turn, and tells whether the action is due on it.
    bool Advance() {
        if (mInterval > 0) mCount = (mCount + 1) % mInterval;
        return IsDue();
    }
    bool IsDue() const { return mInterval > 0 && mCount == mInterval - 1; }

    // The action is due after a whole interval.
    void Restart() { mCount = mInterval - 1; }
    // The same with one turn already counted.
    void RestartAhead() { mCount = 0; }

private:
    int mInterval;
    int mCount = 0;
};
