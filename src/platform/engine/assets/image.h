// A picture in memory, and its PNG and JPEG forms.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/math.h"

class Image {
public:
    static constexpr int LARGEST_SIDE = 16384;

    Image() = default;
    // Throws std::length_error for a side below 0 or above LARGEST_SIDE.
    Image(int width, int height, Color32 fill = {});
    // Nothing when the bytes are neither a PNG nor a JPEG.
    static std::optional<Image> Decode(std::string_view bytes);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // Row by row from the top, as in a file.
    std::span<Color32> pixels() { return mPixels; }
    std::span<const Color32> pixels() const { return mPixels; }
    // Counted from the bottom left, as on the screen. Throws std::out_of_range.
    Color32& At(int x, int y) { return mPixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return mPixels[IndexOf(x, y)]; }

    // What lies outside this picture comes out clear.
    Image Crop(int left, int bottom, int width, int height) const;
    std::string EncodePng(bool withAlpha = true) const;
    std::string EncodeJpeg(int quality) const;

private:
    std::size_t IndexOf(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Color32> mPixels;
};
