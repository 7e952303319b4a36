/*
 * Turns a picture into quads for one widget. Fill is the way in: it sends sliced, filled and plain
 * drawing down separate paths, and they all reduce the work to a Span for x and a Span for y. A
 * Span holds positions and texture coordinates together, so cutting one cuts the other by the same
 * share. Flips act on texture coordinates and borders before the spans are made, so the steps
 * after that need not know about them.
 */
#include "widgets/sprites/ui_basic_sprite.h"

#include "widgets/ui_geometry.h"

REGISTER_TYPE(UIBasicSprite, UIWidget, "UIBasicSprite") {
    // The field stores "fillAmount" as it stands, while clips go through SetFillAmount and its
    // clamp. That is why FillPart clamps once more.
    type.Field("type", &UIBasicSprite::mType)
        .Field("flip", &UIBasicSprite::mFlip)
        .Field("fillDirection", &UIBasicSprite::mFillDirection)
        .Field("fillAmount", &UIBasicSprite::mFillAmount)
        .Field("invert", &UIBasicSprite::mInvert)
        .Field("centerType", &UIBasicSprite::mCenterType)
        .Field("edgeType", &UIBasicSprite::mEdgeType)
        .Animated("fillAmount", &UIBasicSprite::SetFillAmount);
}

// The unnamed parameter only selects the overload. The strings are the values that widget data
// holds, so renaming one breaks the data that uses it.
EnumTable<UIBasicSprite::Type> EnumNames(UIBasicSprite::Type) {
    using enum UIBasicSprite::Type;
    return {{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}, {"Filled", Filled}, {"Advanced", Advanced}};
}

EnumTable<UIBasicSprite::Flip> EnumNames(UIBasicSprite::Flip) {
    using enum UIBasicSprite::Flip;
    return {{"Nothing", Nothing}, {"Horizontally", Horizontally}, {"Vertically", Vertically}, {"Both", Both}};
}

EnumTable<UIBasicSprite::FillDirection> EnumNames(UIBasicSprite::FillDirection) {
    using enum UIBasicSprite::FillDirection;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial360", Radial360}};
}

EnumTable<UIBasicSprite::AdvancedType> EnumNames(UIBasicSprite::AdvancedType) {
    using enum UIBasicSprite::AdvancedType;
    return {{"Invisible", Invisible}, {"Sliced", Sliced}, {"Tiled", Tiled}};
}

namespace {

// A stretch along one axis: where it lies, and the texture coordinates at its ends.
struct Span {
    float from, to;
    float uvFrom, uvTo;

    Span Part(float begin, float end) const {
        // Both pairs take the same fractions, so the picture is cut and not squeezed: 0..100
        // showing 0..1 gives, for Part(0, 0.25), 0..25 showing 0..0.25.
        return {Lerp(from, to, begin), Lerp(from, to, end), Lerp(uvFrom, uvTo, begin), Lerp(uvFrom, uvTo, end)};
    }
};

// `area` and `uv` are left, bottom, right, top.
Span SpanOf(Vector4 area, Vector4 uv, int axis) {
    return {area[axis], area[axis + 2], uv[axis], uv[axis + 2]};
}

void AddQuad(UIQuads& quads, Span x, Span y, Color32 color) {
    // Absent borders and a fill of 0 arrive as empty spans and end here. Only positions are
    // tested, because a flip makes the texture coordinates run backwards.
    if (x.to <= x.from || y.to <= y.from) return;
    quads.Add({x.from, y.from, x.to, y.to}, {x.uvFrom, y.uvFrom, x.uvTo, y.uvTo}, color);
}

// Repeats the span every `tile` units and cuts the last one off. A tile shorter than a unit is stretched instead.
template <class Visit>
void ForEachTile(Span span, float tile, Visit visit) {
    // Callers pass 0 to ask for stretching, and this also keeps a zero out of the divisions below.
    if (tile < 1) return visit(span);
    // A span of 100 with tiles of 40 gives 3 tiles, at 0, 40 and 80. The last keeps 20 / 40, half
    // of its width and of its texture.
    const int count = CeilToInt((span.to - span.from) / tile);
    for (int i = 0; i < count; ++i) {
        const float from = span.from + ToFloat(i) * tile;
        visit(Span{from, from + tile, span.uvFrom, span.uvTo}.Part(0, (span.to - from) / tile));
    }
}

void AddTiles(UIQuads& quads, Span x, Span y, Vector2 tile, Color32 color) {
    ForEachTile(y, tile.y,
                [&](Span row) { ForEachTile(x, tile.x, [&](Span cell) { AddQuad(quads, cell, row, color); }); });
}

// The two borders and the middle. Borders that do not fit shrink together.
std::array<Span, 3> Slice(Vector4 area, Vector4 border, Vector4 outer, Vector4 inner, int axis) {
    const Span whole = SpanOf(area, outer, axis);
    const float borders = border[axis] + border[axis + 2];
    // Borders of 20 and 40 on a length of 30 are scaled by 0.5 to 10 and 20, which leaves an empty
    // middle. Without borders the scale is 1, which avoids dividing by zero.
    const float scale = borders > 0 ? Clamp01((whole.to - whole.from) / borders) : 1;
    // The signs move left and bottom up, and right and top down, so each edge goes inwards.
    const Span middle = SpanOf(area + border * scale * Vector4(1, 1, -1, -1), inner, axis);
    // The border spans keep their full texture range even when shrunk, and they share their ends
    // with the middle so that no gap opens.
    return {Span{whole.from, middle.from, whole.uvFrom, middle.uvFrom}, middle,
            Span{middle.to, whole.to, middle.uvTo, whole.uvTo}};
}

// A fan from the centre, an eighth of a turn at a time, so that each piece ends on one side of the rectangle.
void AddSector(UIQuads& quads, Span x, Span y, float amount, bool counterClockwise, Color32 color) {
    constexpr int PIECES = 8;
    const auto add = [&](Vector2 at) {
        quads.AddVertex({Lerp(x.from, x.to, at.x), Lerp(y.from, y.to, at.y)},
                        {Lerp(x.uvFrom, x.uvTo, at.x), Lerp(y.uvFrom, y.uvTo, at.y)}, color);
    };
    const auto rim = [&](float turn) {
        const float angle = turn * (counterClockwise ? -360.0f : 360.0f) * DEG_TO_RAD;
        // Sine for x and cosine for y make turn 0 point up, and growing turns go clockwise.
        const Vector2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the edge of a square: an
        // eighth of a turn gives (1, 1), the corner, and turn 0 gives (0.5, 1), the middle of the
        // top.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // An amount of 0.3 covers 2.4 eighths, so three pieces are made and the last stops at 0.3
    // instead of 0.375. An amount of 0 makes none.
    for (int piece = 0; ToFloat(piece) < amount * PIECES; ++piece) {
        add(Vector2(0.5f));
        add(rim(ToFloat(piece) / PIECES));
        add(rim(std::min(ToFloat(piece + 1) / PIECES, amount)));
        add(Vector2(0.5f));
    }
}

}  // namespace

void UIBasicSprite::SetFlip(Flip flip) {
    Change(mFlip, flip);
}

void UIBasicSprite::SetFillAmount(float amount) {
    Change(mFillAmount, Clamp01(amount));
}

Vector4 UIBasicSprite::Flipped(Vector4 edges) const {
    // Serves borders and padding as well as texture coordinates. Coordinates 0.2 and 0.8 become
    // 0.8 and 0.2, which mirrors the picture in an unchanged area.
    if (flipsX()) std::swap(edges.x, edges.z);
    if (flipsY()) std::swap(edges.y, edges.w);
    return edges;
}

Vector2 UIBasicSprite::BorderSize() const {
    const Vector4 sides = border();
    return {sides.x + sides.z, sides.y + sides.w};
}

void UIBasicSprite::Fill(UIQuads& quads, Rect outer, Rect inner, Vector2 tile) const {
    if (mType == Type::Sliced || mType == Type::Advanced) return FillSlices(quads, outer, inner, tile);
    if (mType == Type::Filled) return FillPart(quads, outer);

    const bool tiled = mType == Type::Tiled;
    const Vector4 area = drawingDimensions();
    // Tiled repeats only the part inside the border. Simple takes the whole picture and, with a
    // tile of 0, becomes a single stretched quad.
    const Vector4 uv = Flipped(EdgesOf(tiled ? inner : outer));
    AddTiles(quads, SpanOf(area, uv, 0), SpanOf(area, uv, 1), tiled ? tile : Vector2(0), drawingColor().ToColor32());
}

void UIBasicSprite::FillSlices(UIQuads& quads, Rect outer, Rect inner, Vector2 tile) const {
    const auto slice = [&](int axis) {
        // The border is flipped with the coordinates, so a wide left border is laid out on the
        // right of a mirrored picture.
        return Slice(drawingDimensions(), Flipped(border()), Flipped(EdgesOf(outer)), Flipped(EdgesOf(inner)), axis);
    };
    const std::array<Span, 3> columns = slice(0);
    const std::array<Span, 3> rows = slice(1);
    const Color32 color = drawingColor().ToColor32();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const glm::bvec2 middle(column == 1, row == 1);
            AdvancedType kind = AdvancedType::Sliced;
            // Corners are in the middle of neither axis and stay Sliced.
            if (mType == Type::Advanced && glm::any(middle)) kind = glm::all(middle) ? mCenterType : mEdgeType;
            if (kind == AdvancedType::Invisible) continue;
            // The tile is zeroed on an axis where the cell is a border, so a top edge with a tile
            // of (16, 16) gets (16, 0): it repeats along its length and stretches across its
            // thickness.
            AddTiles(quads, columns[column], rows[row],
                     kind == AdvancedType::Tiled ? tile * Vector2(middle) : Vector2(0), color);
        }
    }
}

void UIBasicSprite::FillPart(UIQuads& quads, Rect uv) const {
    const Vector4 area = drawingDimensions();
    Span x = SpanOf(area, Flipped(EdgesOf(uv)), 0);
    Span y = SpanOf(area, Flipped(EdgesOf(uv)), 1);
    const float amount = Clamp01(mFillAmount);
    const Color32 color = drawingColor().ToColor32();
    if (mFillDirection == FillDirection::Radial360) return AddSector(quads, x, y, amount, mInvert, color);

    // A reference, so that the cut changes the x or y passed to AddQuad.
    Span& cut = mFillDirection == FillDirection::Horizontal ? x : y;
    // An amount of 0.25 keeps the first quarter, or 0.75..1 when inverted.
    cut = mInvert ? cut.Part(1 - amount, 1) : cut.Part(0, amount);
    AddQuad(quads, x, y, color);
}
