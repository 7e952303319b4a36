// The searches that decide what pops. Each gives the bubbles that it reaches their pop time, `effectTime`.
#pragma once

#include "board/grid/cross_board.h"

struct WaveBubble {
    Ref<BubbleWidget> bubble;
    int wave = 0;
};

// In the order of the waves, which pop one after another.
using WaveList = SharedList<WaveBubble>;

bool IsMatchTarget(const BubbleData::Bubble& bubble, int matchColor);
// Whether the shot makes a group of three.
bool IsMatchable(const CrossBoard& grid, Ref<BubbleWidget> shot);

// The group of one colour, from the bubble outward. Copy bubbles that touch it may join, and take the bubble's colour.
WaveList GetWaveMatchBubble(const CrossBoard& grid, Ref<BubbleWidget> bubble, int matchColor, bool isContainCopyBubble);
// The groups of each of the target's colours. Only with `isMatch` do copy bubbles join, and are states and matched
// colours set: a bubble of two colours is fully matched when it is reached for both.
WaveList GetColorTypeWaveMatchBubbles(const CrossBoard& grid, bool isMatch, Ref<BubbleWidget> targetBubble,
                                      float offsetTime);

// What pops when the bubble fires: the area of a special bubble, itself first, or the colour group of any other.
// Areas set the states of what they reach. A rocket's cells depend on the aim, so the caller supplies them.
WaveList GetMatchArea(const CrossBoard& grid, Ref<BubbleWidget> bubble, float offsetTime, const BubbleList& queued,
                      const PointList& rocketCells);

// The anchor for a filler of ice, wood or a balloon, which may be gone; any other bubble itself.
Ref<BubbleWidget> AnchorOf(const CrossBoard& grid, Ref<BubbleWidget> bubble);
bool HasLeaves(const CrossBoard& grid, BlockPoint cell);
// The cell's cover keeps its bubble from being popped at all.
bool IsProtected(const CrossBoard& grid, BlockPoint cell);

// From c to the line through a and b, in the plane of the board.
float CalcDistance(Vector3 a, Vector3 b, Vector3 c);
