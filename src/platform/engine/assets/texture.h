// A picture that can be drawn. Texture coordinates run from (0, 0) at its bottom left to (1, 1).
#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/image.h"

// How a texture is read between its pixels.
enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };
// How a texture is read beyond its edges. Drawing clamps every texture, whatever its mode.
enum class TextureWrapMode : std::uint8_t { Repeat, Clamp, Mirror, MirrorOnce };

class Texture final : public Asset {
public:
    explicit Texture(Image image);
    // Nothing when the bytes are no picture. Unpacks them now, for a file that may be damaged.
    static Hold<Texture> Decode(std::string_view bytes);
    // For our own PNG files: reads only the size now, and unpacks the pixels when they are first drawn.
    static Hold<Texture> FromPng(std::string bytes);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const Image& image() const;
    // The pixels, to be changed before the next drawing. The size stays.
    Image& Edit();

    // For whoever keeps a copy of the pixels: it changes with every Edit.
    int version() const { return mVersion; }
    // Frees the pixels if they can be unpacked again.
    void DropUnpackedPixels() const;

    // Point draws each pixel as a sharp square; the others blend neighbours. Set them before the first drawing.
    FilterMode filterMode() const { return mFilterMode; }
    void SetFilterMode(FilterMode mode) { mFilterMode = mode; }
    TextureWrapMode wrapMode() const { return mWrapMode; }
    void SetWrapMode(TextureWrapMode mode) { mWrapMode = mode; }
    // The levels of the mip chain, the picture itself included. Drawing reads only the picture itself.
    int mipmapCount() const { return mMipmapCount; }
    void SetMipmapCount(int count) { mMipmapCount = count; }

private:
    int mWidth;
    int mHeight;
    int mVersion = 0;
    FilterMode mFilterMode = FilterMode::Bilinear;
    TextureWrapMode mWrapMode = TextureWrapMode::Clamp;
    int mMipmapCount = 1;
    std::string mPng;
    mutable Image mImage;
};
