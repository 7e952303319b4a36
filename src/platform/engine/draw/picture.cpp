/*
 * Turns what cameras see into one list of screen-space triangles, grouped into batches that share
 * a paint. Compose and ComposeScreen clear the picture, then AddCamera gathers the draw calls,
 * sorts them by queue and hands each to a CallPainter. The painter projects a quad, splits it into
 * two triangles and sends them through Clip, RepeatAxis, Shade and Emit, which pass on convex
 * polygons. Clipping, repeating and fading end up in the vertices themselves, so AddTriangle has
 * only to append them in drawing order.
 */
#include "platform/engine/draw/picture.h"

#include <array>

#include "platform/engine/draw/renderer.h"
#include "platform/engine/system/application.h"

namespace {

constexpr float BRIGHT_STRENGTH = 0.4f;
constexpr float SWEEP_STRENGTH = 0.7f;
// In texture coordinates: the band of light reaches this far to either side of its centre line.
constexpr float SWEEP_HALF_WIDTH = 0.16f;
// How far the centre line leans: from v = 0 to v = 1 it moves by 0.3 in u.
constexpr float SWEEP_SLANT = 0.3f;
// Bounds the number of pieces cut along one axis. A polygon whose coordinates go further is passed
// on uncut.
constexpr float MOST_REPEATS = 64;

// Screen pixels and texture coordinates from the bottom left.
struct Corner {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// A convex polygon. Every effect is a matter of cutting triangles along straight lines and shading the pieces.
class Polygon {
public:
    Polygon() = default;
    Polygon(const Corner& a, const Corner& b, const Corner& c) : mCorners{a, b, c}, mCount(3) {}

    std::span<Corner> corners() { return {mCorners.data(), mCount}; }
    std::span<const Corner> corners() const { return {mCorners.data(), mCount}; }

    // The lowest and the highest value that a linear measure takes on it.
    template <class Measure>
    std::pair<float, float> Extent(Measure measure) const {
        // Starts from the first corner, so the polygon must have at least one.
        std::pair extent(measure(mCorners[0]), measure(mCorners[0]));
        for (const Corner& corner : corners()) {
            extent = {std::min(extent.first, measure(corner)), std::max(extent.second, measure(corner))};
        }
        return extent;
    }

    // Visits the part between each two neighbouring values of the measure.
    template <class Measure, class Visit>
    void Slice(Measure measure, std::initializer_list<float> cuts, Visit visit) const {
        const auto [lowest, highest] = Extent(measure);
        for (const float* cut = cuts.begin(); cut + 1 != cuts.end(); ++cut) {
            const float from = cut[0], to = cut[1];
            // Coinciding cuts, as with a softness of zero, enclose nothing and are skipped. The
            // uneven comparisons give a polygon lying exactly on an inner cut to the range above
            // it, and not to both.
            if (from >= to || highest < from || lowest >= to) continue;
            // A copy, because visitors alter the corners they receive while the next range must
            // start from the untouched polygon.
            Polygon part = *this;
            if (lowest < from) part = part.Keep([&](const Corner& corner) { return measure(corner) - from; });
            if (highest > to) part = part.Keep([&](const Corner& corner) { return to - measure(corner); });
            if (part.mCount >= 3) visit(part);
        }
    }

private:
    template <class Distance>
    Polygon Keep(Distance distance) const {
        Polygon kept;
        const auto add = [&kept](const Corner& corner) {
            // Cutting a convex polygon along a line adds at most one corner, so a triangle has
            // room for nine cuts. A corner beyond the capacity is dropped instead of written past
            // the array.
            if (kept.mCount < kept.mCorners.size()) kept.mCorners[kept.mCount++] = corner;
        };
        for (std::size_t i = 0; i < mCount; ++i) {
            const Corner& here = mCorners[i];
            const Corner& next = mCorners[(i + 1) % mCount];
            if (distance(here) >= 0) add(here);
            if ((distance(here) >= 0) == (distance(next) >= 0)) continue;
            // Always from the inside, so that two neighbours cut their shared edge at the very same point.
            const Corner& in = distance(here) >= 0 ? here : next;
            const Corner& out = distance(here) >= 0 ? next : here;
            // The inner distance is at least zero and the outer one below zero, so the divisor is
            // positive. With distances 3 and -1 the cut lies three quarters of the way out.
            const float t = distance(in) / (distance(in) - distance(out));
            add({Lerp(in.position, out.position, t), Lerp(in.uv, out.uv, t), Lerp(in.color, out.color, t)});
        }
        return kept;
    }

    std::array<Corner, 12> mCorners;
    std::size_t mCount = 0;
};

bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

Vector2 ScreenSize() {
    return {Screen::width(), Screen::height()};
}

}  // namespace

// Takes the quads of one draw call through the clip region, the repeating of the texture, and the shader's effect.
class Picture::CallPainter {
public:
    CallPainter(Picture& picture, const Camera& camera, const DrawCall& call)
        : mPicture(picture), mCall(call), mMaterial(call.material) {
        const Shader* shader = call.shader || !mMaterial ? call.shader : mMaterial->shader.get();
        mEffect = shader ? shader->effect : Shader::Effect::Plain;
        mPaint = {.texture = call.texture || !mMaterial ? call.texture : mMaterial->mainTexture.get(),
                  .gray = mEffect == Shader::Effect::Gray,
                  .additive = shader && shader->blend == Shader::Blend::Additive};

        // The matrix applies its steps from the last to the first: object to world, relative to
        // the camera, units to pixels, then the origin to the middle of the screen. The z scale of
        // 1 leaves z as the distance that Project compares with the near and far planes.
        const double scale = camera.PixelsPerUnit();
        mToScreen = glm::translate(Matrix(1), glm::dvec3(mScreen * 0.5f, 0));
        mToScreen = glm::scale(mToScreen, {scale, scale, 1});
        mToScreen = glm::translate(mToScreen, -glm::dvec3(camera.transform()->position())) * call.toWorld;
        mNear = camera.nearClipPlane;
        mFar = camera.farClipPlane;
        if (call.clip) {
            mClip.min = camera.WorldToScreenPoint({call.clip->min, 0});
            mClip.max = camera.WorldToScreenPoint({call.clip->max, 0});
            // Limited to half the region, so that opposite fades meet in the middle at most: a
            // region 100 pixels wide with a softness of 80 fades over 50 from each side.
            mClip.softness = glm::min(call.clip->softness * camera.PixelsPerUnit(), (mClip.max - mClip.min) * 0.5f);
        }
        ReadEffectParameters();
    }

    void Paint() {
        // The shortest span decides, and a remainder of fewer than four corners is ignored: ten
        // corners make two quads.
        const std::size_t count = std::min({mCall.positions.size(), mCall.uvs.size(), mCall.colors.size()});
        for (std::size_t first = 0; first + 4 <= count; first += 4) {
            std::array<Corner, 4> quad;
            if (!Project(first, quad)) continue;
            Clip({quad[0], quad[1], quad[2]});
            Clip({quad[2], quad[3], quad[0]});
        }
    }

private:
    // Once per draw call: the polygons of one call all see the same material.
    void ReadEffectParameters() {
        if (!mMaterial) return;
        if (mEffect == Shader::Effect::FlowLight) {
            mFlowLight = mMaterial->GetFloat("_IsOpenFlowLight") > 0;
            mFlowLightCenter = mMaterial->GetFloat("_FlowLightOffset");
        } else if (mEffect == Shader::Effect::Sheet) {
            // At least 1, since the counts are divisors here and in PickSheetFrame.
            const int columns = std::max(1, ToInt(mMaterial->GetFloat("_SizeX")));
            const int rows = std::max(1, ToInt(mMaterial->GetFloat("_SizeY")));
            const int index = std::max(0, ToInt(mMaterial->GetFloat("_Index")));
            // Frames count from the top left while v runs from the bottom, so the row is flipped.
            // With 4 columns and 2 rows, index 5 is column 1 of the second row from the top, cell
            // (1, 0); index 8 wraps round to the first frame.
            mSheetCell = Vector2(index % columns, rows - 1 - index / columns % rows);
            mSheetSize = Vector2(columns, rows);
        }
    }

    bool Project(std::size_t first, std::array<Corner, 4>& quad) const {
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vector3 point = MultiplyPoint(mToScreen, mCall.positions[first + i]);
            Corner& corner = quad[i];
            corner = {point, mCall.uvs[first + i], Color::From(mCall.colors[first + i])};
            if (mMaterial) {
                corner.uv = corner.uv * mMaterial->mainTextureScale + mMaterial->mainTextureOffset;
                corner.color = corner.color * mMaterial->color;
            }
            // One corner outside the depth range, or not finite, rejects the whole quad; nothing
            // is cut along z. This also keeps NaN and infinity out of the slicing and the tile
            // loop.
            if (point.z < mNear || point.z > mFar || !IsFinite(corner.position) || !IsFinite(corner.uv)) return false;
        }
        return true;
    }

    template <class Visit>
    void ClipAxis(const Polygon& polygon, int axis, Visit visit) const {
        // Only the cuts are held to the screen. The fade below still measures from the region's
        // real edges, so it does not shift when the region reaches off screen.
        const auto onScreen = [&](float value) { return std::clamp(value, 0.0f, mScreen[axis]); };
        const float low = mClip.min[axis], high = mClip.max[axis], soft = mClip.softness[axis];
        polygon.Slice([axis](const Corner& corner) { return corner.position[axis]; },
                      {onScreen(low), onScreen(low + soft), onScreen(high - soft), onScreen(high)},
                      [&](Polygon& part) {
                          if (soft > 0) {
                              for (Corner& corner : part.corners()) {
                                  const float at = corner.position[axis];
                                  corner.color.a *= Clamp01(std::min(at - low, high - at) / soft);
                              }
                          }
                          visit(part);
                      });
    }

    void Clip(const Polygon& triangle) {
        // The second axis works on pieces already faded along the first, so the factors multiply:
        // half and half leave a quarter near a region's corner.
        ClipAxis(triangle, 0, [this](const Polygon& column) {
            ClipAxis(column, 1, [this](Polygon& part) {
                RepeatAxis(part, 0,
                           [this](Polygon& strip) { RepeatAxis(strip, 1, [this](Polygon& tile) { Shade(tile); }); });
            });
        });
    }

    template <class Visit>
    static void RepeatAxis(Polygon& polygon, int axis, Visit visit) {
        const auto coordinate = [axis](const Corner& corner) { return corner.uv[axis]; };
        const auto [lowest, highest] = polygon.Extent(coordinate);
        // The small tolerance spares a texture that is meant to fit once from being cut for a
        // rounding error; Emit clamps the excess.
        if ((lowest > -1e-4f && highest < 1 + 1e-4f) || std::max(-lowest, highest) > MOST_REPEATS)
            return visit(polygon);
        // Coordinates from 0.5 to 2.5 give tiles 0, 1 and 2, whose pieces become 0.5 to 1, 0 to 1
        // and 0 to 0.5. Emit clamps to that range, so without this step the repeats would turn
        // into stretched borders.
        for (int tile = FloorToInt(lowest); ToFloat(tile) <= highest; ++tile) {
            polygon.Slice(coordinate, {ToFloat(tile), ToFloat(tile + 1)}, [&](Polygon& part) {
                for (Corner& corner : part.corners()) corner.uv[axis] -= ToFloat(tile);
                visit(part);
            });
        }
    }

    void Shade(Polygon& polygon) {
        // Comes after the repeating, so that what repeats is the chosen frame and not the whole
        // sheet.
        if (mEffect == Shader::Effect::Sheet && mMaterial) PickSheetFrame(polygon);
        // Must precede the light, which is drawn over it and changes the alpha of the corners it
        // is given.
        Emit(polygon, mPaint);
        if (mEffect == Shader::Effect::Bright) {
            Lighten(polygon, [](const Corner&) { return BRIGHT_STRENGTH; });
        } else if (mEffect == Shader::Effect::FlowLight && mFlowLight) {
            const auto fromBand = [center = mFlowLightCenter](const Corner& corner) {
                // Runs from -1 to 1 across the band, with 0 on its centre line. For a centre of
                // 0.5, the point u = 0.58, v = 0.5 gives 0.5, and so a strength of 0.35.
                return (corner.uv.x - (corner.uv.y - 0.5f) * SWEEP_SLANT - center) / SWEEP_HALF_WIDTH;
            };
            // The cut at 0 is needed because the strength peaks there: corners on the two outer
            // edges alone would all have strength zero.
            polygon.Slice(fromBand, {-1, 0, 1}, [&](Polygon& half) {
                Lighten(half, [&](const Corner& corner) { return (1 - std::abs(fromBand(corner))) * SWEEP_STRENGTH; });
            });
        }
    }

    void PickSheetFrame(Polygon& polygon) const {
        // Moves a coordinate within one frame to its place in the sheet: in cell (1, 0) of a 4 by
        // 2 sheet, (0.5, 0.5) becomes (0.375, 0.25).
        for (Corner& corner : polygon.corners()) corner.uv = (corner.uv + mSheetCell) / mSheetSize;
    }

    // Adds the texture to itself, so that the light keeps to its shape.
    template <class Strength>
    void Lighten(Polygon& polygon, Strength strength) {
        for (Corner& corner : polygon.corners()) corner.color.a *= strength(corner);
        Emit(polygon, {.texture = mPaint.texture, .additive = true});
    }

    void Emit(const Polygon& polygon, const Picture::Paint& paint) {
        const auto vertex = [&](const Corner& corner) {
            const Color32 color = corner.color.ToColor32();
            // Here the origin moves from the bottom left to the top left, for the position and the
            // texture coordinate alike.
            return Vertex{{corner.position.x, mScreen.y - corner.position.y},
                          paint.gray ? ToGray(color) : color,
                          {Clamp01(corner.uv.x), Clamp01(1 - corner.uv.y)}};
        };
        const auto corners = polygon.corners();
        // A fan around the first corner, which works only because the polygon is convex; five
        // corners give three triangles.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            mPicture.AddTriangle(paint, vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i]));
        }
    }

    Picture& mPicture;
    const DrawCall& mCall;
    const Material* mMaterial;
    Vector2 mScreen = ScreenSize();
    // Without a clip region the whole screen serves as one. The initialiser reads mScreen, which
    // must therefore stay declared above it.
    ClipRegion mClip{{}, mScreen, {}};
    Shader::Effect mEffect;
    bool mFlowLight = false;
    float mFlowLightCenter = 0;
    Vector2 mSheetCell;
    Vector2 mSheetSize{1};
    Picture::Paint mPaint;
    Matrix mToScreen;
    float mNear;
    float mFar;
};

Color32 Picture::ToGray(Color32 color) {
    // The weights add up to 256, so the shift divides by their sum: white stays 255 and pure red
    // becomes 76.
    const auto level = static_cast<std::uint8_t>((color.r * 77 + color.g * 150 + color.b * 29) >> 8);
    return {level, level, level, color.a};
}

void Picture::ComposeScreen() {
    Clear(Color::BLACK);
    for (const Ref<Camera>& camera : Camera::All()) {
        // Clearing discards the triangles of the cameras before it, so only what follows the last
        // clearing camera shows. The forced alpha keeps the background opaque.
        if (camera->clearsBackground) Clear(camera->backgroundColor.WithAlpha(1));
        AddCamera(*camera);
    }
    // Added after the cameras, so these images cover them.
    for (const RawImage* image : RawImage::All()) AddScreenQuad(image->texture.get(), image->color);
}

void Picture::Compose(const Camera& camera) {
    Clear(camera.clearsBackground ? camera.backgroundColor : Color::CLEAR);
    AddCamera(camera);
}

void Picture::Clear(Color background) {
    mBackground = background;
    mVertices.clear();
    mBatches.clear();
}

void Picture::AddCamera(const Camera& camera) {
    mCalls.clear();
    for (Drawable* drawable : Drawable::All()) {
        if (!camera.SeesLayer(drawable->gameObject()->layer())) continue;
        Guarded("drawing", [&] { drawable->Draw(camera, mCalls); });
    }
    // Sorted across all drawables at once; the stable sort keeps the order of enabling within a
    // queue.
    std::ranges::stable_sort(mCalls, {}, &DrawCall::renderQueue);
    for (const DrawCall& call : mCalls) CallPainter(*this, camera, call).Paint();
}

void Picture::AddScreenQuad(const Texture* texture, Color color) {
    // Already measured from the top left as Emit's output is, so one pair of numbers serves as
    // position and texture coordinate.
    const auto corner = [&](Vector2 at) { return Vertex{at * ScreenSize(), color.ToColor32(), at}; };
    AddTriangle({texture}, corner({0, 0}), corner({1, 0}), corner({1, 1}));
    AddTriangle({texture}, corner({1, 1}), corner({0, 1}), corner({0, 0}));
}

void Picture::AddTriangle(const Paint& paint, const Vertex& a, const Vertex& b, const Vertex& c) {
    // A single corner with some alpha keeps the triangle, since its colour spreads inwards.
    if (a.color.a == 0 && b.color.a == 0 && c.color.a == 0) return;
    if (paint.texture && (paint.texture->width() == 0 || paint.texture->height() == 0)) return;
    // Compares with the last batch only, because joining an earlier one would change what covers
    // what: paints A, B, A make three batches. The start is the vertex count before the insertion,
    // so this line must come first.
    if (mBatches.empty() || mBatches.back().paint != paint) mBatches.push_back({paint, mVertices.size()});
    mVertices.insert(mVertices.end(), {a, b, c});
    mBatches.back().count += 3;
}
