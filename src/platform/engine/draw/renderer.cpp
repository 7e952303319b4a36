/*
 * Turns sprites, lines and trails into textured quads, and keeps lists of the enabled drawables
 * and raw images. Draw empties the three corner arrays, lets the subclass refill them through
 * BuildQuads, and adds one draw call if there are any corners. The lists hold plain pointers that
 * OnEnable adds and OnDisable removes, so an override of either must still call the base version.
 * A renderer uses its shared material until someone asks for its own copy, and mOwnsMaterial
 * records which of the two it has.
 */
#include "platform/engine/draw/renderer.h"

#include "platform/engine/core/object_table.h"

namespace {

std::vector<Drawable*> gDrawables;
std::vector<RawImage*> gRawImages;

}  // namespace

REGISTER_TYPE(Drawable, Component, "Kestrix.Drawable") {}

REGISTER_TYPE(Renderer, Drawable, "Kestrix.Renderer") {
    type.Field("material", &Renderer::mMaterial);
}

REGISTER_TYPE(SpriteRenderer, Renderer, "Kestrix.SpriteRenderer") {
    type.Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color)
        .Animated("alpha", [](SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; });
}

REGISTER_TYPE(BandRenderer, Renderer, "Kestrix.BandRenderer") {
    type.Field("startWidth", &BandRenderer::startWidth)
        .Field("endWidth", &BandRenderer::endWidth)
        .Field("startColor", &BandRenderer::startColor)
        .Field("endColor", &BandRenderer::endColor);
}

REGISTER_TYPE(LineRenderer, BandRenderer, "Kestrix.LineRenderer") {
    type.Field("positions", &LineRenderer::positions).Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

REGISTER_TYPE(TrailRenderer, BandRenderer, "Kestrix.TrailRenderer") {
    type.Field("time", &TrailRenderer::time).Field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

REGISTER_TYPE(RawImage, Component, "Kestrix.RawImage") {
    type.Field("texture", &RawImage::texture).Field("color", &RawImage::color);
}

const std::vector<Drawable*>& Drawable::All() {
    return gDrawables;
}

void Drawable::OnEnable() {
    gDrawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(gDrawables, this);
}

void Renderer::SetSharedMaterial(Hold<Material> material) {
    mMaterial = std::move(material);
    // With the flag cleared, the next call of material() copies the new material, and OnDestroy
    // leaves the shared one alone.
    mOwnsMaterial = false;
}

Ref<Material> Renderer::material() {
    // Later calls find the flag set and return the same copy. Without a material the flag stays
    // clear, so a copy can still be made once one is set.
    if (mMaterial && !mOwnsMaterial) {
        const Hold<Material> own = Assets::Create<Material>();
        own->CopyFrom(*mMaterial);
        own->SetName(mMaterial->name());
        mMaterial = own;
        mOwnsMaterial = true;
    }
    return mMaterial;
}

// Pooled effects are made and destroyed all through a level, and the sweep of unused assets waits for the next
// scene, so a copy that nobody else holds must not outlive its renderer.
void Renderer::OnDestroy() {
    if (!std::exchange(mOwnsMaterial, false)) return;
    // The member is emptied before IsHeld is asked, so that this renderer's own hold does not
    // count as somebody else's.
    const Ref<Material> own = std::exchange(mMaterial, {});
    if (own && !ObjectTable::IsHeld(*own)) Destroy(own);
}

void Renderer::Draw(const Camera& /*camera*/, DrawList& list) {
    mPositions.clear();
    mUvs.clear();
    mColors.clear();
    BuildQuads();
    if (mPositions.empty()) return;
    // A material's queue of 0 or more is taken as it is; a negative one, or no material, gives
    // DEFAULT_QUEUE.
    list.push_back({.positions = mPositions,
                    .uvs = mUvs,
                    .colors = mColors,
                    .material = mMaterial.get(),
                    .renderQueue = mMaterial && mMaterial->renderQueue >= 0 ? mMaterial->renderQueue : DEFAULT_QUEUE});
}

// The three arrays grow together, so one index describes one corner in all of them. Four corners
// in a row form a quad, and callers must add them in fours.
void Renderer::AddCorner(Vector3 position, Vector2 uv, Color color) {
    mPositions.push_back(position);
    mUvs.push_back(uv);
    mColors.push_back(color.ToColor32());
}

void Renderer::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color) {
    AddCorner(center - right - up, {0, 0}, color);
    AddCorner(center - right + up, {0, 1}, color);
    AddCorner(center + right + up, {1, 1}, color);
    AddCorner(center + right - up, {1, 0}, color);
}

void SpriteRenderer::BuildQuads() {
    const Matrix& toWorld = transform()->localToWorld();
    // Halved because AddQuad reaches from the centre to the sides: an unscaled, unrotated sprite
    // of size 2 by 1 passes (1, 0, 0) and (0, 0.5, 0).
    AddQuad(transform()->position(), MultiplyVector(toWorld, {size.x / 2, 0, 0}),
            MultiplyVector(toWorld, {0, size.y / 2, 0}), color);
}

void BandRenderer::AddBand(std::span<const Vector3> points) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const auto addEdge = [&](std::size_t i, float side) {
        // Progress goes by the point's index, not by distance: of five points, the third gets 0.5
        // however far apart they lie.
        const float along = ToFloat(i) / ToFloat(last);
        // The direction runs from the previous point to the next, with the point itself standing
        // in at either end. Both quads that meet at a point thus compute the same corners and join
        // without a gap.
        const Vector2 way = Normalized(Vector2(points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1]));
        // The direction turned a quarter in the xy plane. For a band going right with width 0.05,
        // the two corners lie 0.025 below and above the point.
        const Vector3 across = Vector3(-way.y, way.x, 0) * Lerp(startWidth, endWidth, along);
        AddCorner(points[i] + across * (side - 0.5f), {along, side}, Lerp(startColor, endColor, along));
    };
    for (std::size_t i = 0; i < last; ++i) {
        addEdge(i, 0);
        addEdge(i, 1);
        addEdge(i + 1, 1);
        addEdge(i + 1, 0);
    }
}

void LineRenderer::BuildQuads() {
    if (useWorldSpace) return AddBand(positions);
    std::vector<Vector3> inWorld = positions;
    // Converts a copy, so the positions field keeps its local values for the next frame.
    for (Vector3& point : inWorld) point = transform()->TransformPoint(point);
    AddBand(inWorld);
}

void TrailRenderer::Clear() {
    mPoints.clear();
    mBirths.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::preciseTime();
    // The oldest points are at the back, so the loop can stop at the first one young enough. Both
    // arrays are cut and extended together to stay in step.
    while (!mBirths.empty() && now - mBirths.back() > time) {
        mPoints.pop_back();
        mBirths.pop_back();
    }
    const Vector3 here = transform()->position();
    // The distance is measured from the last recorded point, not from last frame's position, so
    // slow movement adds up until it counts. When an object stands still its points run out, and a
    // single new one is laid down.
    if (mPoints.empty() || glm::distance(here, mPoints.front()) >= minVertexDistance) {
        mPoints.insert(mPoints.begin(), here);
        mBirths.insert(mBirths.begin(), now);
    }
}

void TrailRenderer::OnDisable() {
    // The base call takes the trail off the list of drawables. Clearing the points keeps a trail
    // that is enabled again elsewhere from stretching back to its old place.
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::BuildQuads() {
    AddBand(mPoints);
}

const std::vector<RawImage*>& RawImage::All() {
    return gRawImages;
}

void RawImage::OnEnable() {
    gRawImages.push_back(this);
}

void RawImage::OnDisable() {
    std::erase(gRawImages, this);
}
