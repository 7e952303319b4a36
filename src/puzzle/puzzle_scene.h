// The objects of the puzzle screen that BubblePuzzle works with. They are its template fields, and all are needed
// unless marked as optional.
//
//     TopSticker                       of the board (see cross_board.h); jumps between two heights as the board grows
//       kCrossControl, kSpinnerBoard
//     kEffectBoard, kGreatBoard        in panels above the board, with no children of their own
//     kDropPosition                    below the board; falling bubbles become its children and end at its origin
//     kShooterBoard
//       kCurrentPosition, kNextPosition, kThirdPosition
//       kShooterUpDown                 at the origin, with no children of its own
//     kDIRECTION                       the parent of the guide dots
//
// A shot is reflected only by the part of the walls from about 40 units above the board's Bottom marker, and the
// lowest 140 units do not aim: put kCurrentPosition 100 to 200 units above that marker. A widget with a collider
// keeps a touch from aiming, unless its object is tagged "TreeStump".
#pragma once

#include "platform/engine/scene.h"

struct PuzzleScene {
    // Carries the CrossBoard.
    Ref<GameObject> kCrossControl;
    Ref<GameObject> kSpinnerBoard;
    // The parents of effects, and of scores and compliments.
    Ref<GameObject> kEffectBoard;
    Ref<GameObject> kGreatBoard;
    Ref<GameObject> kDropPosition;

    // Has the label "TEXT" and the BubbleProgress "PROGRESS".
    Ref<GameObject> kComboControl;
    // Optional. Their UIPanels, and that of kComboControl, fade while the player aims at a tall board.
    Ref<GameObject> kGainStarBoard;
    Ref<GameObject> kGoldBoard;
    // The moves left, in the label "TEXT".
    Ref<GameObject> kBallCount;
    // Where collected coins and silver keys fly.
    Ref<GameObject> kCoinsPosition;
    Ref<GameObject> kSilverItemPosition;

    // Optional. The mascot: a UISprite and its animation, with the frames "idle_", "ready_", "shoot_" and "happy_".
    Ref<GameObject> kRabbitBoard;
    // Shown by the clear sequence, and hidden again by the next level.
    Ref<GameObject> kRibbonControl;
    // The award popup: the children "GLOW" and "01", and optionally an Animator with the state "radishOpen".
    Ref<GameObject> kRadishBoard;

    Ref<GameObject> kDIRECTION;
    Ref<GameObject> kShooterBoard;
    // Carries the current bubble, and bobs.
    Ref<GameObject> kShooterUpDown;
    // Markers, whose SpriteRenderers are switched off. The third is optional.
    Ref<GameObject> kCurrentPosition;
    Ref<GameObject> kNextPosition;
    Ref<GameObject> kThirdPosition;
    // What the tutorials point at: the spot on the wall about which the finger sweeps, and the swap button.
    Ref<GameObject> kLeftPosition;
    Ref<GameObject> kBallChangePosition;
    // The two walls as they are drawn, optional: the bonus bubbles of a win stay between them.
    Ref<GameObject> kLeftWall;
    Ref<GameObject> kRightWall;

    // The booster bar, the button that cancels a booster, and the swap button.
    Ref<GameObject> itemForm;
    Ref<GameObject> itemCancel;
    Ref<GameObject> itemChange;
    // Optional. The booster buttons, each with an ItemStateHandler.
    Ref<GameObject> kBombItemPosition;
    Ref<GameObject> kRocketItemPosition;
    Ref<GameObject> kRainbowItemPosition;
};
