// Makes pictures safe for bilinear drawing with straight alpha. Boxes count from the top left.
#pragma once

#include "layout.h"
#include "platform/engine/assets/image.h"

// Gives clear pixels the colour of their visible neighbours, so that no dark fringe is blended into an edge.
void Bleed(Image& image);

// The visible pixels, with one clear pixel around them where the picture has it, for a smooth edge.
Box VisibleBox(const Image& image);

// Copies a part of a picture into a larger box of the sheet, centred, repeating its edge to fill the box.
void Stamp(const Image& image, const Box& part, Image& sheet, const Box& box);
