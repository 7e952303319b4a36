#include "widgets/text/typeface.h"

#include <SDL_ttf.h>

#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/core/log.h"
#include "platform/engine/system/engine.h"

namespace {

// Advances are measured at a size at which rounding them to pixels does not show.
constexpr int MEASURING_SIZE = 1000;
// Keeps labels at a likely size when there is no font to measure with.
constexpr float FALLBACK_ADVANCE = 0.5f;
constexpr Color32 CLEAR_WHITE{255, 255, 255, 0};

class Face {
public:
    explicit Face(std::string_view name) : mName(name) {}

    // Null when it cannot be opened.
    TTF_Font* Open(const Typeface::Source& source) {
        if (std::exchange(mTried, true)) return mFont.get();
        mBytes = (source ? source(mName) : Resources::ReadBytes(mName)).value_or("");
        if (!mBytes.empty()) {
            SDL_RWops* stream = SDL_RWFromConstMem(mBytes.data(), static_cast<int>(mBytes.size()));
            mFont.reset(TTF_OpenFontRW(stream, 1, MEASURING_SIZE));
        }
        if (mFont) {
            TTF_SetFontHinting(mFont.get(), TTF_HINTING_NONE);
        } else {
            EngineLog::Warning(fmt::format("the font {} cannot be opened", mName));
        }
        return mFont.get();
    }

private:
    std::string_view mName;
    std::string mBytes;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> mFont{nullptr, TTF_CloseFont};
    bool mTried = false;
};

struct Faces {
    // The face that has the character, else the Latin one, which then draws its mark for a missing character.
    TTF_Font* For(char32_t character, int pixelSize) {
        TTF_Font* font = latin.Open(source);
        if (font && !TTF_GlyphIsProvided32(font, character)) {
            TTF_Font* fallback = cjk.Open(source);
            if (fallback && TTF_GlyphIsProvided32(fallback, character)) font = fallback;
        }
        return font && TTF_SetFontSize(font, pixelSize) == 0 ? font : nullptr;
    }

    Typeface::Source source;
    Face latin{Typeface::LATIN};
    Face cjk{Typeface::CJK};
    std::unordered_map<char32_t, float> advances;
};

std::optional<Faces> gFaces;

Faces& GetFaces() {
    if (gFaces) return *gFaces;
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("text cannot be drawn: {}", TTF_GetError()));
    Engine::Get().AtShutdown([] {
        gFaces.reset();
        TTF_Quit();
    });
    return gFaces.emplace();
}

// The part of a surface of 32-bit ARGB that is not clear. The offset is from the surface's bottom left.
GlyphImage Trimmed(const SDL_Surface& surface) {
    Image whole(surface.w, surface.h, CLEAR_WHITE);
    glm::ivec2 min(surface.w, surface.h);
    glm::ivec2 max(-1);
    for (int y = 0; y < surface.h; ++y) {
        const auto* bytes =
            static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{surface.pitch} * (surface.h - 1 - y);
        const auto* row = reinterpret_cast<const Uint32*>(bytes);
        for (int x = 0; x < surface.w; ++x) {
            const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
            if (alpha == 0) continue;
            whole.At(x, y).a = alpha;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return {};
    return {whole.Crop(min.x, min.y, max.x - min.x + 1, max.y - min.y + 1), min};
}

// Stamps a disc on every covered pixel. A pixel's coverage says how far into it the shape reaches, which keeps
// the grown edge as smooth as the glyph's own.
GlyphImage Grown(const GlyphImage& glyph, float radius) {
    const int reach = CeilToInt(radius);
    const Image& shape = glyph.image;
    Image grown(shape.width() + 2 * reach, shape.height() + 2 * reach, CLEAR_WHITE);
    const auto source = shape.pixels();
    const auto target = grown.pixels();
    for (int dy = 0; dy <= 2 * reach; ++dy) {
        for (int dx = 0; dx <= 2 * reach; ++dx) {
            const int spare = RoundToInt(255 * (radius - std::hypot(dx - reach, dy - reach)));
            if (spare <= -255) continue;
            for (int y = 0; y < shape.height(); ++y) {
                const Color32* from = source.data() + std::ptrdiff_t{y} * shape.width();
                Color32* to = target.data() + std::ptrdiff_t{y + dy} * grown.width() + dx;
                for (int x = 0; x < shape.width(); ++x) {
                    const int alpha = from[x].a == 0 ? 0 : std::min(from[x].a + spare, 255);
                    if (alpha > to[x].a) to[x].a = static_cast<std::uint8_t>(alpha);
                }
            }
        }
    }
    return {std::move(grown), glyph.offset - reach};
}

}  // namespace

void Typeface::SetSource(Source source) {
    GetFaces();
    gFaces.emplace().source = std::move(source);
}

float Typeface::Advance(char32_t character) {
    Faces& faces = GetFaces();
    const auto [entry, isNew] = faces.advances.try_emplace(character, FALLBACK_ADVANCE);
    if (!isNew) return entry->second;
    TTF_Font* font = faces.For(character, MEASURING_SIZE);
    int advance = 0;
    if (font && TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        entry->second = ToFloat(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

GlyphImage Typeface::Rasterize(char32_t character, int pixelSize, float outline) {
    TTF_Font* font = GetFaces().For(character, pixelSize);
    int left = 0;
    int top = 0;
    if (!font || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    GlyphImage glyph = Trimmed(*surface);
    if (glyph.image.width() == 0) return {};
    // The surface begins at the pen and at the font's ascent, unless the glyph reaches beyond those.
    glyph.offset += glm::ivec2(std::min(left, 0), std::max(top, TTF_FontAscent(font)) - surface->h);
    return outline > 0 ? Grown(glyph, outline) : glyph;
}
