/*
 * Turns the record of one cell into a marker of the right size. Mark switches on the child that
 * suits the bubble's type; wood and ice then get an outline texture picked by shape, other types a
 * plain sprite. Both ways go through ResetMarker, which restores the native size, before Fit
 * multiplies that size by a factor of wanted over native. The reset matters because the object is
 * pooled and may still carry the scale and offset of its last cell.
 */
#include "puzzle/shooter/guide_area_handler.h"

#include "assets/pools/spawn.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "board/model/bubble_tables.h"
#include "board/model/lattice.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

constexpr int MARKER_DEPTH = 12;

// By shape.
constexpr std::array<std::string_view, 5> ArrayWoodAlpha{"png/WOOD-BLOCK-Alpha", "png/WOOD-BLOCK-Alpha",
                                                         "png/WOOD-BLOCK-1-Alpha", "png/WOOD-BLOCK-2-Alpha",
                                                         "png/WOOD-BLOCK-Alpha"};
constexpr std::array<std::string_view, 4> ArrayIceCubeAlpha{"png/ICE-BIG-LARGE-Alpha", "png/ICE-BIG-TRIANGLE-Alpha",
                                                            "png/ICE-BIG-DIAMOND-Alpha", "png/ICE-BIG-LARGE-Alpha"};

float RowPitch() {
    return BubblesFooter::coordinate.SizeY();
}

// Gives the widget its native size, at the marker's centre.
Vector2 ResetMarker(UIWidget& widget) {
    // Must precede the reads below: the returned size is the divisor of the factors, and a size
    // left from an earlier mark would spoil them.
    widget.MakePixelPerfect();
    widget.SetDepth(MARKER_DEPTH);
    widget.transform()->ResetLocal();
    return {ToFloat(widget.width()), ToFloat(widget.height())};
}

// The factor applies to the present size, so a second call compounds: 100 by 50 at 1.5 becomes 150
// by 75, and at 1.5 again 225 by 112 when rounded down.
void Fit(UIWidget& widget, float factor, Vector2 offset = Vector2(0), int (*round)(double) = FloorToInt) {
    widget.SetDimensions(round(factor * ToFloat(widget.width())), round(factor * ToFloat(widget.height())));
    widget.transform()->SetLocalPosition({offset, 0});
}

void FitToOneCell(UIWidget& widget) {
    Fit(widget, (BubblesFooter::PixelSizeF + 16) / ToFloat(widget.width()), Vector2(0), CeilToInt);
}

Vector2 ShowOutline(VexilLazyTexture& outline, std::span<const std::string_view> names, int shape) {
    const auto index = static_cast<std::size_t>(shape);
    // A shape past the end gets an empty name, and so does a negative one, since the cast makes it
    // a huge index.
    const std::string_view name = index < names.size() ? names[index] : "";
    if (outline.fileUri() != name) outline.SetFileUri(std::string(name));
    return ResetMarker(outline);
}

}  // namespace

REGISTER_TYPE(GuideAreaHandler, Component, "GuideAreaHandler") {}

Ref<GuideAreaHandler> GuideAreaHandler::Create(Ref<GameObject> parent) {
    return Spawn<GuideAreaHandler>(parent, "addons/parvos/GuideArea");
}

void GuideAreaHandler::Awake() {
    mGuideArea = W4UIPrefs::GO_FindCall_X(gameObject(), "BBL");
    mGuideBBL = W4UIPrefs::GO_FindCall_X(gameObject(), "BBL-00");
    mGuideAreaEmpty = W4UIPrefs::GO_FindCall_X(gameObject(), "Empty");
    mBalloon = W4UIPrefs::FindCall_LazySprite(gameObject(), "BBL");
    mGuideX = W4UIPrefs::FindCall_sprite(gameObject(), "BBL-00");
}

void GuideAreaHandler::ShowOnly(Ref<GameObject> part) {
    for (const auto child : {mGuideArea, mGuideBBL, mGuideAreaEmpty}) {
        // A null part matches no child that was found, so it hides them all.
        if (child) child->SetActive(child == part);
    }
}

void GuideAreaHandler::Mark(const BubbleData::Bubble& bubbleInfo) {
    const bool hasOutline = bubbleInfo.t == BubbleType::Wood || bubbleInfo.t == BubbleType::IceCube;
    ShowOnly(hasOutline ? mGuideArea : mGuideBBL);
    if (!hasOutline) {
        if (mGuideX) MakeSprite(bubbleInfo);
    } else if (mBalloon) {
        bubbleInfo.t == BubbleType::Wood ? SetWoodSprite(bubbleInfo) : SetIceCubeSprite(bubbleInfo);
    }
}

void GuideAreaHandler::MakeSprite(const BubbleData::Bubble& bubbleInfo) {
    const Vector2 size = ResetMarker(*mGuideX);
    if (bubbleInfo.t != BubbleType::LargeBalloon) return FitToOneCell(*mGuideX);
    // Three rows plus 32 wide. With a row pitch of 50 and a native width of 91, the factor is 182
    // / 91 = 2 and the sprite sits 4 lower.
    const float factor = (32 + 3 * RowPitch()) / size.x;
    Fit(*mGuideX, factor, {0, std::ceil(-2 * factor)});
}

void GuideAreaHandler::SetWoodSprite(const BubbleData::Bubble& bubbleInfo) {
    const Vector2 size = ShowOutline(*mBalloon, ArrayWoodAlpha, bubbleInfo.c);
    const float pitch = BubblesFooter::PixelF;
    switch (bubbleInfo.c) {
        case WoodShape::Stone:
        case WoodShape::Single: return FitToOneCell(*mBalloon);
        case WoodShape::Pair: return Fit(*mBalloon, (2 * pitch + 20) / size.x, {std::floor(pitch * 0.5f), 0});
        case WoodShape::Triangle:
            return Fit(*mBalloon, (2 * pitch + 16) / size.x, {0, std::floor(pitch * 0.5f * Coordinate::ROW_PITCH)});
        case WoodShape::Large: return Fit(*mBalloon, (36 + 3 * RowPitch()) / size.x);
        default: return;
    }
}

void GuideAreaHandler::SetIceCubeSprite(const BubbleData::Bubble& bubbleInfo) {
    const Vector2 size = ShowOutline(*mBalloon, ArrayIceCubeAlpha, bubbleInfo.c);
    const float pitch = BubblesFooter::PixelF;
    switch (bubbleInfo.c) {
        case IceShape::Single: return Fit(*mBalloon, (pitch + 20) / size.x);
        case IceShape::Triangle:
            // Ceil on a negative offset rounds towards zero: a row pitch of 45 gives -22.5, hence
            // -22.
            return Fit(*mBalloon, (2 * RowPitch() + 24) / size.x, {0, std::ceil(-0.5f * RowPitch())});
        // Fitted by height, unlike the other shapes: a row pitch of 40 and a native height of 64
        // give 128 / 64 = 2.
        case IceShape::Diamond: return Fit(*mBalloon, (8 + 3 * RowPitch()) / size.y, {std::floor(pitch * 0.5f), 0});
        case IceShape::Large: return Fit(*mBalloon, (48 + 3 * RowPitch()) / size.x);
        default: return;
    }
}
