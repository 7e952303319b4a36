// Chooses shots as a careful person would: it looks one shot ahead, banks off one wall at most, and leaves alone the
// gaps that take a steadier hand than a person has.
#pragma once

#include "puzzle/bubble_puzzle.h"

struct Shot {
    float degrees = 90;
    // The next bubble is the one to fire.
    bool swap = false;
};

// For one attempt at a level.
class Strategy {
public:
    // Call it between turns. It tries the angles on the game's own aim, and leaves the guide hidden.
    Shot Choose(BubblePuzzle& puzzle);

private:
    // The cells aimed at so far.
    std::vector<BlockPoint> mTargets;
};
