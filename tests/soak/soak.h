// A restless player on random levels: it shoots anywhere, swaps, loads and cancels boosters, taps while a turn
// runs, reloads at any moment, and has a machine that stutters. The referee watches. See docs/soak.md.
#pragma once

#include <cstddef>
#include <vector>

struct SoakOptions {
    int seed = 1;
    int shots = 500;
    bool creatures = false;
    // Prints what the player does, and the board after each turn.
    bool trace = false;
};

struct SoakResult {
    int shots = 0, levels = 0, wins = 0, losses = 0;
    double gameSeconds = 0;
    // Of every event, and of the board and the score after every turn.
    std::size_t digest = 0;
    // The heap in use, in bytes, after each tenth of the shots.
    std::vector<std::size_t> heap;
};

// Throws at the first fault, with the board and the options that replay it.
SoakResult Soak(const SoakOptions& options);
