// Random levels in which every bubble hangs from the top. Each has a few of the types that a level may hold, so that
// those meet often. Objects of several cells keep off the right edge and out of the rings of wheels.
#pragma once

#include "board/grid/cross_board.h"
#include "soak/dice.h"

// The board is only asked for the shapes of objects.
BubbleData::LEVEL RandomLevel(Dice& dice, const CrossBoard& board, bool withCreatures);
