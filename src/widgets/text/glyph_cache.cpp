#include "widgets/text/glyph_cache.h"

#include "platform/engine/core/time.h"
#include "platform/engine/system/engine.h"
#include "widgets/text/typeface.h"

namespace {

// The map and a level fill half of this; a page that fills up quickly is followed by one twice as large, and each
// is held twice, by the driver and here, where glyphs are added.
constexpr int FIRST_SIDE = 512;
constexpr int LARGEST_SIDE = 4096;
// A page that fills up within so many frames is too small for what is on the screen.
constexpr int SHORTEST_LIFE = 60;
// Clear pixels around each glyph, so that filtering does not reach its neighbours.
constexpr int MARGIN = 1;
constexpr int SOLID_SIDE = 4;
constexpr float OUTLINE_STEPS_PER_PIXEL = 4;

// A row of the page for glyphs of about one height.
struct Shelf {
    int bottom, height, used;
};

struct Page {
    explicit Page(int side)
        : texture(Assets::Create<Texture>(Image(side, side, {255, 255, 255, 0}))), firstFrame(Time::frameCount()) {
        texture->SetName("Glyphs");
        Add({Image(SOLID_SIDE, SOLID_SIDE, {255, 255, 255, 255}), {}});
    }

    std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
        const int side = texture->width();
        const int height = (size.y + 7) / 8 * 8;
        auto shelf = std::ranges::find_if(
            shelves, [&](const Shelf& each) { return each.height == height && each.used + size.x <= side; });
        if (shelf == shelves.end()) {
            const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
            if (bottom + height > side || size.x > side) return {};
            shelf = shelves.insert(shelves.end(), {bottom, height, 0});
        }
        return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->bottom);
    }

    // Nothing when there is no room.
    std::optional<Glyph> Add(const GlyphImage& glyph) {
        const glm::ivec2 size(glyph.image.width(), glyph.image.height());
        if (size.x == 0) return Glyph{};
        const glm::ivec2 padded = size + 2 * MARGIN;
        const std::optional<glm::ivec2> corner = Reserve(padded);
        if (!corner) return {};
        Image& pixels = texture->Edit();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                pixels.At(corner->x + MARGIN + x, corner->y + MARGIN + y) = glyph.image.At(x, y);
            }
        }
        const glm::ivec2 origin = glyph.offset - MARGIN;
        return Glyph{{origin, origin + padded}, Vector4(*corner, *corner + padded) / ToFloat(pixels.width())};
    }

    Hold<Texture> texture;
    int firstFrame;
    std::vector<Shelf> shelves;
    // By character, pixel size and steps of outline.
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
};

std::optional<Page> gPage;
// Labels that were filled before a turn draw from the former page once more.
std::vector<Ref<Texture>> gFormerPages;

Page& CurrentPage() {
    if (gPage) return *gPage;
    Engine::Get().AtShutdown([] {
        gPage.reset();
        gFormerPages.clear();
    });
    return gPage.emplace(FIRST_SIDE);
}

void TurnPage() {
    const int life = Time::frameCount() - gPage->firstFrame;
    if (life > 1) {
        for (const Ref<Texture>& former : std::exchange(gFormerPages, {})) Destroy(former);
    }
    gFormerPages.push_back(gPage->texture);
    const int side = gPage->texture->width();
    gPage.emplace(life < SHORTEST_LIFE ? std::min(2 * side, LARGEST_SIDE) : side);
}

}  // namespace

Ref<Texture> GlyphCache::page() {
    return CurrentPage().texture;
}

Glyph GlyphCache::Get(char32_t character, int pixelSize, float outline) {
    const int steps = RoundToInt(outline * OUTLINE_STEPS_PER_PIXEL);
    const std::tuple key(character, pixelSize, steps);
    if (const auto known = CurrentPage().glyphs.find(key); known != gPage->glyphs.end()) return known->second;

    const GlyphImage image = Typeface::Rasterize(character, pixelSize, ToFloat(steps) / OUTLINE_STEPS_PER_PIXEL);
    std::optional<Glyph> glyph = gPage->Add(image);
    if (!glyph) {
        TurnPage();
        glyph = gPage->Add(image);
    }
    return gPage->glyphs[key] = glyph.value_or(Glyph{});
}

Vector4 GlyphCache::SolidUv() {
    return Vector4((MARGIN + SOLID_SIDE / 2.0f) / ToFloat(page()->width()));
}
