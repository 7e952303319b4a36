/*
 * Prepares pictures for an atlas: colours clear pixels, finds the part worth keeping and copies it
 * to its place on the sheet. The atlas tool calls Bleed first, so the clear rim that VisibleBox
 * keeps already has its neighbours' colour when Stamp copies it.
 */
#include "pixels.h"

#include <algorithm>

namespace {

// A bilinear sample reaches one pixel past a visible one, diagonals included.
constexpr int REACH = 1;

std::size_t IndexOf(const Image& image, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) + static_cast<std::size_t>(x);
}

// Clear, and coloured like the pixels around, each counting as much as it shows.
Color32 ColourAround(const Image& image, int x, int y) {
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int row = std::max(y - REACH, 0); row <= std::min(y + REACH, image.height() - 1); ++row) {
        for (int column = std::max(x - REACH, 0); column <= std::min(x + REACH, image.width() - 1); ++column) {
            const Color32 pixel = image.pixels()[IndexOf(image, column, row)];
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            weight += pixel.a;
        }
    }
    if (weight == 0) return {};
    // Opaque red beside pure blue of alpha 85 gives 255 * 255 / 340 = 191 red and 63 blue.
    const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    return {mean(red), mean(green), mean(blue), 0};
}

}  // namespace

void Bleed(Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Color32& pixel = image.pixels()[IndexOf(image, x, y)];
            // A filled pixel keeps alpha 0 and so weighs nothing for the next ones: filling in
            // place spreads colour by one pixel, whatever the order.
            if (pixel.a == 0) pixel = ColourAround(image, x, y);
        }
    }
}

Box VisibleBox(const Image& image) {
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixels()[IndexOf(image, x, y)].a == 0) continue;
            left = std::min(left, std::max(x - REACH, 0));
            top = std::min(top, std::max(y - REACH, 0));
            right = std::max(right, std::min(x + REACH + 1, image.width()));
            bottom = std::max(bottom, std::min(y + REACH + 1, image.height()));
        }
    }
    // Nothing is visible, as a visible pixel makes right at least 1. One pixel is kept because the
    // clamps in Stamp need a part of at least 1 x 1.
    if (right == 0) return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

void Stamp(const Image& image, const Box& part, Image& sheet, const Box& box) {
    const int marginX = (box.width - part.width) / 2;
    const int marginY = (box.height - part.height) / 2;
    for (int y = 0; y < box.height; ++y) {
        const int row = part.y + std::clamp(y - marginY, 0, part.height - 1);
        for (int x = 0; x < box.width; ++x) {
            // A part 16 wide in a box of 18 has a margin of 1: x 0 and 1 both read column 0, and x
            // 16 and 17 both read column 15.
            const int column = part.x + std::clamp(x - marginX, 0, part.width - 1);
            sheet.pixels()[IndexOf(sheet, box.x + x, box.y + y)] = image.pixels()[IndexOf(image, column, row)];
        }
    }
}
