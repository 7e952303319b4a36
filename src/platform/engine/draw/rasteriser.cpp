// Draws a picture without a display: for screenshots, snapshots and tests.
#include <array>

#include "platform/engine/draw/picture.h"
#include "platform/engine/system/application.h"

namespace {

// Corners snap to 1/256 pixel and edges are tested in whole numbers, so neighbours neither overlap nor gape.
constexpr std::int64_t SUBPIXELS = 256;
using Fixed = glm::i64vec2;

// Each corner is rounded by itself, so two triangles that share a corner get the very same whole
// numbers for it. At 256 steps to the pixel, x = 1.5 becomes 384.
Fixed Snap(Vector2 point) {
    return {RoundToInt(point.x * SUBPIXELS), RoundToInt(point.y * SUBPIXELS)};
}

// Twice the signed area of the triangle.
std::int64_t Side(Fixed from, Fixed to, Fixed point) {
    // With y counting downwards, the result is positive when the three points run clockwise on the
    // screen, and zero when they lie on one line. A right triangle with legs of one pixel gives
    // 256 * 256 = 65536.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Of two triangles that share an edge, exactly one takes the pixels that lie on it.
bool OwnsEdge(Fixed from, Fixed to) {
    // Neighbours wound the same way walk their shared edge in opposite directions, so the
    // comparison holds for one of them and fails for the other. For clockwise triangles this picks
    // the top and left edges.
    return from.y == to.y ? from.x < to.x : from.y > to.y;
}

// Beyond its edges a texture reads as its edge pixels, as the window draws it.
Color Sample(const Image& image, Vector2 uv, bool gray, bool sharp) {
    // Taking off half a texel puts whole numbers at texel centres: with a width of 4, u = 0.375
    // gives 1.5 - 0.5 = 1, the middle of texel 1. Sharp sampling wants the texel that contains the
    // point, so it skips the shift.
    const Vector2 at = uv * Vector2(image.width(), image.height()) - (sharp ? 0.0f : 0.5f);
    const Vector2 corner = glm::floor(at);
    const auto texel = [&](int right, int down) {
        const int x = std::clamp(ToInt(corner.x) + right, 0, image.width() - 1);
        const int y = std::clamp(ToInt(corner.y) + down, 0, image.height() - 1);
        const int index = y * image.width() + x;
        const Color32 color = image.pixels()[static_cast<std::size_t>(index)];
        return Color::From(gray ? Picture::ToGray(color) : color);
    };
    if (sharp) return texel(0, 0);
    const Vector2 t = at - corner;
    return LerpUnclamped(LerpUnclamped(texel(0, 0), texel(1, 0), t.x), LerpUnclamped(texel(0, 1), texel(1, 1), t.x),
                         t.y);
}

Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Its pixels have their alpha multiplied in until Finish.
class Canvas {
public:
    explicit Canvas(Color background)
        : mImage(Screen::width(), Screen::height()), mPixels(mImage.pixels().size(), Premultiplied(background)) {}

    void Fill(const Picture::Paint& paint, const Picture::Vertex& a, Picture::Vertex b, Picture::Vertex c) {
        const Fixed pa = Snap(a.position);
        Fixed pb = Snap(b.position), pc = Snap(c.position);
        // The edge tests below expect clockwise corners. The vertices and their snapped positions
        // are swapped together, or the weights would go to the wrong colours and coordinates.
        if (Side(pa, pb, pc) < 0) {
            std::swap(b, c);
            std::swap(pb, pc);
        }
        const auto area = ToFloat(Side(pa, pb, pc));
        // A triangle without area covers nothing, and the weights would be divided by zero.
        if (area == 0) return;

        const Image* texture = paint.texture ? &paint.texture->image() : nullptr;
        const bool sharp = paint.texture && paint.texture->filterMode() == FilterMode::Point;
        const Color colorA = Color::From(a.color), toB = Color::From(b.color) - colorA,
                    toC = Color::From(c.color) - colorA;
        // The bounding box in whole pixels, cut to the image. For a triangle beyond the right or
        // bottom border, low exceeds high and the loops do not run.
        const Fixed low = glm::max(glm::min(pa, glm::min(pb, pc)) / SUBPIXELS, Fixed(0));
        const Fixed high =
            glm::min(glm::max(pa, glm::max(pb, pc)) / SUBPIXELS, Fixed(mImage.width(), mImage.height()) - Fixed(1));
        // Sides are whole numbers, so a least value of 1 turns away exactly the centres that lie
        // on an edge the triangle does not own, while 0 lets them in.
        const std::array<std::int64_t, 3> least = {!OwnsEdge(pb, pc), !OwnsEdge(pc, pa), !OwnsEdge(pa, pb)};
        for (std::int64_t y = low.y; y <= high.y; ++y) {
            for (std::int64_t x = low.x; x <= high.x; ++x) {
                const Fixed center = Fixed(x, y) * SUBPIXELS + SUBPIXELS / 2;
                // Each is twice the area of the part opposite that corner, so dividing by the
                // whole area gives the corner's weight: 1 at the corner, 0 on the far edge. The
                // weight of a is what remains.
                const std::int64_t nearB = Side(pc, pa, center), nearC = Side(pa, pb, center);
                if (Side(pb, pc, center) < least[0] || nearB < least[1] || nearC < least[2]) continue;
                const float wb = ToFloat(nearB) / area, wc = ToFloat(nearC) / area;
                Color color = colorA + toB * wb + toC * wc;
                if (texture)
                    color = color * Sample(*texture, a.uv + (b.uv - a.uv) * wb + (c.uv - a.uv) * wc, paint.gray, sharp);
                Blend(mPixels[static_cast<std::size_t>(y * mImage.width() + x)], Premultiplied(color), paint.additive);
            }
        }
    }

    Image Finish() && {
        std::ranges::transform(mPixels, mImage.pixels().begin(), [](Color color) {
            // Dividing by alpha undoes the premultiplication: red 0.25 at alpha 0.5 becomes 0.5
            // again. The division also turns alpha itself into 1, hence WithAlpha; an alpha of
            // zero cannot be divided by.
            return color.a > 0 ? (color * (1 / color.a)).WithAlpha(color.a).ToColor32() : Color32{};
        });
        return std::move(mImage);
    }

private:
    static void Blend(Color& pixel, Color color, bool additive) {
        // The incoming colour has its alpha multiplied in already, so it is added whole. Normally
        // the pixel keeps the share 1 - alpha; additive paint keeps all of it, and the sum may
        // then pass 1 and be clamped.
        const Color sum = color + pixel * (additive ? 1 : 1 - color.a);
        pixel = {Clamp01(sum.r), Clamp01(sum.g), Clamp01(sum.b), Clamp01(sum.a)};
    }

    // Must stay declared before mPixels, whose initialiser asks this image for its pixel count.
    Image mImage;
    std::vector<Color> mPixels;
};

}  // namespace

Image Picture::Rasterise() const {
    Canvas canvas(mBackground);
    for (const Batch& batch : mBatches) {
        const auto vertices = VerticesOf(batch);
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            canvas.Fill(batch.paint, vertices[i], vertices[i + 1], vertices[i + 2]);
        }
    }
    return std::move(canvas).Finish();
}
