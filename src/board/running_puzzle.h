// What the board and its bubbles need of the level being played. The puzzle provides itself while it lives:
//
//     Service<RunningPuzzle>::Provide(this);
#pragma once

#include "foundation/services.h"

class BubbleWidget;
class CrossBoard;

class RunningPuzzle {
public:
    virtual ~RunningPuzzle() = default;

    virtual Ref<CrossBoard> GetBoard() const = 0;
    // The parents of effects and of score popups.
    virtual Ref<GameObject> GetEffectBoard() const = 0;
    virtual Ref<GameObject> GetGreatBoard() const = 0;
    // The counter to which a collected coin, silver key or booster bubble flies.
    virtual Ref<GameObject> GetRewardAnchor(int bubbleType) const = 0;
    // The part of the board that is on the screen, in the space of the board's TopSticker.
    virtual Rect GetTouchBoard() const = 0;
    // Dropped bubbles score only while this holds.
    virtual bool IsInPlay() const = 0;
    // Takes a dead creature off the board.
    virtual void BossAIBubble_DeadGrid(Ref<BubbleWidget> bubbleItem) = 0;
};
