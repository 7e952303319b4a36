/*
 * Keeps a picture as pixels alone, or as PNG bytes whose pixels are unpacked on demand. image()
 * fills the pixel cache and DropUnpackedPixels empties it. Edit discards the bytes, since changed
 * pixels could not be had from them again.
 */
#include "platform/engine/assets/texture.h"

#include "platform/engine/core/log.h"
#include "platform/engine/core/types.h"

REGISTER_TYPE(Texture, Asset, "Kestrix.Texture") {}

Texture::Texture(Image image) : mWidth(image.width()), mHeight(image.height()), mImage(std::move(image)) {}

Hold<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    return image ? Assets::Create<Texture>(std::move(*image)) : nullptr;
}

Hold<Texture> Texture::FromPng(std::string bytes) {
    constexpr std::size_t WIDTH_AT = 16, HEIGHT_AT = 20, HEADER_SIZE = 24;
    if (bytes.size() < HEADER_SIZE || !bytes.starts_with("\x89PNG\r\n\x1a\n")) return {};
    const auto sideAt = [&bytes](std::size_t offset) {
        std::uint32_t side = 0;
        // The highest byte comes first: 00 00 02 80 gives 640. The cast keeps bytes above 127 from
        // turning negative.
        for (const char byte : bytes.substr(offset, 4)) side = side << 8 | static_cast<std::uint8_t>(byte);
        return side <= Image::LARGEST_SIDE ? static_cast<int>(side) : 0;
    };
    if (sideAt(WIDTH_AT) == 0 || sideAt(HEIGHT_AT) == 0) return {};

    const Hold<Texture> texture = Assets::Create<Texture>(Image());
    texture->mWidth = sideAt(WIDTH_AT);
    texture->mHeight = sideAt(HEIGHT_AT);
    texture->mPng = std::move(bytes);
    return texture;
}

const Image& Texture::image() const {
    if (!mPng.empty() && mImage.pixels().empty()) {
        std::optional<Image> unpacked = Image::Decode(mPng);
        if (!unpacked) EngineLog::Error("texture " + name() + " is damaged");
        // The blank picture has the size already announced and fills the cache, so the next call
        // does not unpack again.
        mImage = unpacked ? std::move(*unpacked) : Image(mWidth, mHeight);
    }
    return mImage;
}

Image& Texture::Edit() {
    // Must run before the bytes are cleared, or nothing could be unpacked.
    image();
    mPng.clear();
    ++mVersion;
    return mImage;
}

void Texture::DropUnpackedPixels() const {
    if (!mPng.empty()) mImage = {};
}
