// The steps that teach aiming, wall shots, the swap and the boosters.
#pragma once

#include <span>
#include <string_view>

#include "board/model/lattice.h"

class TutorialData {
public:
    // Before play starts, and before the first shot of a level that brings a booster.
    static constexpr int OPENING_STEP = 0;
    static constexpr int BOOSTER_STEP = 2;

    struct Tutorial {
        // The level's number.
        int num = 0;
        int step = 0;
        // The asset name of the picture, before localisation.
        std::string_view message;
        // "guide" and "guide2" sweep the finger; "switch", "bomb", "rocket" and "rainbow" point at a button,
        // "shooter" at the current bubble and "point" at `points`.
        std::string_view arrowType = "none";
        // Darkens the screen around the target.
        bool mIsMask = false;
        // Any other shows no window.
        std::string_view popupType = "Small";
        bool mIsFinger = true;
        std::span<const BlockPoint> points = {};
        bool closeable = true;
        float mPosY = -250;

        bool IsSweep() const { return arrowType == "guide" || arrowType == "guide2"; }
    };

    // Null when there is no such step.
    static const Tutorial* GetTutorial(int num, int step);
};
