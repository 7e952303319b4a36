/*
 * Turns PNG and JPEG bytes into RGBA pixels and back by way of SDL surfaces. Pixels are stored
 * from the top row down, while At and Crop count y from the bottom; IndexOf translates between the
 * two. Decode answers nothing for bytes it cannot read, whereas encoding throws.
 */
#include "platform/engine/assets/image.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface passes through as null, so callers check once, after converting. The result is a
// new surface; the one passed in stays with its owner.
Surface Convert(SDL_Surface* surface, Uint32 format) {
    return {surface ? SDL_ConvertSurfaceFormat(surface, format, 0) : nullptr, SDL_FreeSurface};
}

// Runs an encoder of SDL_image on the picture, and gives what it wrote.
template <class Save>
std::string Encode(const Image& image, Uint32 format, Save save) {
    // Borrows the pixels, so freeing this surface leaves them alone. A picture 3 wide has rows of
    // 12 bytes.
    const Surface view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels().data()), image.width(), image.height(),
                                           32, image.width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const Surface surface = Convert(view.get(), format);

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // SDL expects the number of items back, not of bytes.
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The sink can only append: a seek moves nothing and answers the length so far, where the next
    // write lands.
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    if (image.pixels().empty() || !surface || save(surface.get(), &sink) != 0) {
        throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace

Image::Image(int width, int height, Color32 fill) : mWidth(width), mHeight(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > LARGEST_SIDE) {
        throw std::length_error("no picture can be " + std::to_string(width) + " x " + std::to_string(height));
    }
    mPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), ToInt(static_cast<double>(bytes.size()))), SDL_RWclose);
    if (!source) return {};
    Surface loaded(IMG_isPNG(source.get())   ? IMG_LoadPNG_RW(source.get())
                   : IMG_isJPG(source.get()) ? IMG_LoadJPG_RW(source.get())
                                             : nullptr,
                   SDL_FreeSurface);
    if (!loaded || std::max(loaded->w, loaded->h) > LARGEST_SIDE) return {};
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) loaded = Convert(loaded.get(), SDL_PIXELFORMAT_RGBA32);
    if (!loaded) return {};

    Image image(loaded->w, loaded->h);
    // Both formats are equal here, so this just copies the rows, leaving out any padding that the
    // surface's pitch adds.
    SDL_ConvertPixels(loaded->w, loaded->h, SDL_PIXELFORMAT_RGBA32, loaded->pixels, loaded->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.mPixels.data(), loaded->w * 4);
    return image;
}

std::size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) throw std::out_of_range("the pixel lies outside the picture");
    // In a picture 4 wide and 10 high, (1, 0) is in the last stored row: 9 * 4 + 1 = 37.
    const int index = (mHeight - 1 - y) * mWidth + x;
    return static_cast<std::size_t>(index);
}

Image Image::Crop(int left, int bottom, int width, int height) const {
    Image part(width, height);
    // Such offsets cannot overlap the picture, and refusing them keeps the sums below from
    // overflowing. With left -2 and width 5 on a picture 10 wide, x runs from 0 to 2 and fills
    // columns 2 to 4.
    if (std::max(left, bottom) > LARGEST_SIDE || std::min(left, bottom) < -LARGEST_SIDE) return part;
    for (int y = std::max(bottom, 0); y < std::min(bottom + height, mHeight); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, mWidth); ++x)
            part.At(x - left, y - bottom) = At(x, y);
    }
    return part;
}

std::string Image::EncodePng(bool withAlpha) const {
    return Encode(*this, withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24,
                  [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Image::EncodeJpeg(int quality) const {
    return Encode(*this, SDL_PIXELFORMAT_RGB24, [quality](SDL_Surface* surface, SDL_RWops* sink) {
        return IMG_SaveJPG_RW(surface, sink, 0, quality);
    });
}
