// Places rectangles on the smallest sheet that it can find for them.
#pragma once

#include <span>
#include <vector>

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Layout {
    static constexpr int LARGEST_SIDE = 4096;

    int width = 0;
    int height = 0;
    // In the order given.
    std::vector<Box> boxes;
};

// Reads only the sizes. Throws std::length_error when they do not fit on the largest sheet.
Layout Arrange(std::span<const Box> boxes);
