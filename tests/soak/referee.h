// Watches one level being played, and throws when something that must always hold does not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/bubble_puzzle.h"

// The three layers, row by row.
std::string PictureOf(const CrossBoard& board);

class Referee {
public:
    // Make it when the level has just been loaded.
    explicit Referee(BubblePuzzle& puzzle);

    void AfterFrame();
    void AfterTurn();
    // What is not yet at rest, although it must come to be.
    std::optional<std::string> FindUnrest() const;

    void NoteMovesAdded(int moves) { mMovesLeft += moves; }
    // A snake's shield has thrown it back.
    void NoteShotThrown() { mIsShotLost = true; }
    int shots() const { return mShots; }

private:
    struct Stray {
        Lease<BubbleWidget> widget;
        double since;
    };
    struct Life {
        Lease<BubbleWidget> host;
        int left;
    };

    void WatchShot();
    void WatchLives();
    void WatchBees();

    void CheckCells() const;
    void CheckLists() const;
    void CheckCreatures() const;
    void CheckMoves() const;
    void CheckNothingFloats() const;
    void CheckStrays();
    // The widgets that are out of the pool, but neither on the board nor in the queue.
    std::vector<Ref<BubbleWidget>> FindStrays() const;

    BubblePuzzle& mPuzzle;
    CrossBoard& mBoard;
    int mMovesLeft;
    int mShots = 0;
    int mScore = 0;
    bool mIsParking = false;
    // No floating test follows a lost shot or a bee's filling of an empty cell, until the next shot's.
    bool mIsShotLost = false;
    PointList mBeeFills;
    std::vector<Life> mLives;
    std::vector<Stray> mStrays;
};
