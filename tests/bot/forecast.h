// A guess at what a shot would do, made without changing the board. It knows the rules only as well as a player does.
#pragma once

#include "board/grid/cross_board.h"

// For a bubble parked in its record's cell; a plain bubble that leaves the board is worth 1.
float WorthOfShot(const CrossBoard& grid, const BubbleData::Bubble& shot);
