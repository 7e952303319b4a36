// A fixture for skins and effects, on the game's own templates.
#pragma once

#include "support/pooled.h"
#include "ui_test.h"

class EffectsTest : public UiTest {
protected:
    // The seconds that pass until the condition holds; ten if it never does.
    template <class Condition>
    double SecondsUntil(Condition isDone) {
        int frames = 0;
        for (; frames < 600 && !isDone(); ++frames) RunFrames();
        return frames / 60.0;
    }
    double SecondsUntilAllAreBack() {
        return SecondsUntil([] { return HandedOut().empty(); });
    }

    // Each of a routine's waits may end a frame late.
    static constexpr double SLACK = 0.06;
};
