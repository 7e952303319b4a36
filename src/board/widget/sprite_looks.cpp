/*
 * Decides which picture a bubble widget shows, and its size, offset and depth. SetSpriteLook is
 * the entry: it switches on the widget's type and hands over to the function for that look. The
 * single-picture looks go through ShowBody, which first brings the main sprite to the picture's
 * native size, so that the factor is not affected by what the sprite showed before. Shifts and
 * depths are applied to the same sprite after that, some of them scaled by the returned factor.
 * Insects are drawn by ShowCreator, because the switch leaves their types alone.
 */
#include "board/model/bubble_tables.h"
#include "board/widget/looks.h"
#include "foundation/log/debug_util.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

using Footer = BubblesFooter;

// Ropes and wheels lie over the bubbles around them too.
constexpr int WIDE_COVER_DEPTH = 8;
// An insect is above every cover, whatever depth its layer was given.
constexpr int CREATOR_DEPTH = 16;

// Shows the picture in its own shape at that width, and returns the factor from its native size.
float ShowBody(BubbleWidget& widget, std::string_view name, float width, Rounding rounding) {
    // The name has to be set first, since MakePixelPerfect takes its size from the picture that
    // the sprite holds.
    ShowSprite(widget.mBubbleSprite, name);
    widget.mBubbleSprite->MakePixelPerfect();
    return FitWidth(widget.mBubbleSprite, width, rounding);
}

float ShowTypeBody(BubbleWidget& widget, float width, Rounding rounding) {
    return ShowBody(widget, BubbleSprite::GetUri(widget.type()), width, rounding);
}

void MoveBody(BubbleWidget& widget, float x, float y) {
    widget.mBubbleSprite->transform()->SetLocalPosition({x, y, 0});
}

void RaiseBody(BubbleWidget& widget, int extraDepth) {
    // The depth is built from the widget's own base values and not from the sprite's present
    // depth, so repeated calls do not add up.
    widget.mBubbleSprite->SetDepth(widget.mDepthSprite + widget.mDepthOffset + extraDepth);
}

float ThreeRows() {
    return 3 * Footer::coordinate.SizeY();
}

void SetNormal(BubbleWidget& widget) {
    const int code = widget.color();
    // Random itself passes this check. A code above it is logged and leaves the sprites as they
    // were.
    if (code > BubbleColor::Random) return FWDebugUtil::LogError("bubble color is not match - {0}", code);

    const int size = ToInt(Footer::PixelSizeF);
    // Random takes the picture at index ColorMax of the name table, as its own code is not used as
    // an index.
    if (code == BubbleColor::Random || !BubbleColor::IsTwoColor(code)) {
        ShowSprite(widget.mBubbleSprite,
                   BubbleSprite::mBubbleName[code == BubbleColor::Random ? BubbleColor::ColorMax : code]);
        return widget.SetColorBubbleSize(size);
    }
    // A two-colour code is split over two sprites: its units colour on the main one and its tens
    // colour, from a second name table, on the other.
    ShowSprite(widget.mBubbleSprite, BubbleSprite::mBubbleName[BubbleColor::UnitsColor(code)]);
    ShowSprite(widget.mBubbleSprite2, BubbleSprite::mBubbleFusionName[BubbleColor::TensColor(code)]);
    widget.SetUnifiedBubbleSize(size);
}

void SetMorph(BubbleWidget& widget) {
    widget.SetBubbleTypeSprite();
    // The inner sprite needs a definite colour, so Random is shown with a red core.
    const int core = widget.color() == BubbleColor::Random ? BubbleColor::Red : widget.color();
    ShowSprite(widget.mBubbleInSpr, BubbleSprite::mBubbleName[core]);
}

void SetGhost(BubbleWidget& widget) {
    // The alpha is written in both cases, so a ghost that is no longer disabled gets its full
    // opacity back.
    widget.mBubbleSprite->SetAlpha(widget.GetIsGhostDisable() ? BubbleWidget::FADED_GHOST_ALPHA : 1);
    ShowTypeBody(widget, Footer::PixelSizeF, Rounding::Up);
}

void SetLargeBalloon(BubbleWidget& widget) {
    const float factor = ShowBody(widget, BubbleSprite::mBubbleName[widget.color()], ThreeRows(), Rounding::Down);
    // The factor turns an offset in native pixels into one at the shown size. At 0.6 it is -2.4,
    // which ceil makes -2.
    MoveBody(widget, 0, std::ceil(factor * -4));
}

void SetWood(BubbleWidget& widget) {
    const int shape = widget.color();
    const std::string name = BubbleSprite::mWoodName[shape];
    const float halfCell = Footer::PixelF * 0.5f;
    if (shape == WoodShape::Large) {
        ShowBody(widget, name, ThreeRows(), Rounding::Down);
    } else if (shape == WoodShape::Pair || shape == WoodShape::Triangle) {
        ShowBody(widget, name, 2 * Footer::PixelF, Rounding::Down);
    } else {
        ShowBody(widget, name, Footer::PixelSizeF, Rounding::Up);
    }
    // The offset is half a cell, rounded down: a PixelF of 75 would give 37.5 and so 37.
    if (shape == WoodShape::Pair) MoveBody(widget, std::floor(halfCell), 0);
    if (shape == WoodShape::Triangle) MoveBody(widget, 0, std::floor(halfCell * Coordinate::ROW_PITCH));
}

void SetRope(BubbleWidget& widget) {
    ShowTypeBody(widget, 1.866f * Footer::PixelF, Rounding::Down);
    RaiseBody(widget, WIDE_COVER_DEPTH);
}

void SetRotaryWheel(BubbleWidget& widget) {
    const float factor = ShowTypeBody(widget, 2 * Footer::PixelSizeF, Rounding::Down);
    RaiseBody(widget, WIDE_COVER_DEPTH);
    MoveBody(widget, 0, std::ceil(2 * factor));
}

void SetColorBottle(BubbleWidget& widget) {
    ShowTypeBody(widget, Footer::PixelSizeF + 4, Rounding::Up);
    // This depth starts from the second sprite's base, which RaiseBody does not use.
    widget.mBubbleSprite->SetDepth(widget.mDepthSprite2 + widget.mDepthOffset);
}

// Neighbouring leaves overlap, in a pattern that does not depend on the order in which they were made.
void SetLeaves(BubbleWidget& widget) {
    constexpr int DEPTH_BY_ODD_COORDINATES[] = {3, 2, 0};
    ShowTypeBody(widget, Footer::PixelSizeF + 8, Rounding::Up);
    const auto [x, y] = widget.GetIsPoint();
    // The index is the number of odd coordinates: (4, 6) gives 3, (4, 7) gives 2 and (5, 7) gives
    // 0. The lowest bit is 0 or 1 for negative coordinates too, so the index stays within the
    // table.
    RaiseBody(widget, DEPTH_BY_ODD_COORDINATES[(x & 1) + (y & 1)]);
}

}  // namespace

void ShowCreator(BubbleWidget& widget) {
    if (!BubblePredicates::IsCreatorType(widget.type())) return;
    ShowBody(widget, widget.type() == BubbleType::BeeCreator ? "BEE" : "LADYBIRD", Footer::PixelSizeF, Rounding::Up);
    RaiseBody(widget, CREATOR_DEPTH);
}

void ShowSprite(Ref<UISprite> sprite, std::string_view name) {
    sprite->SetSpriteName(name);
    sprite->gameObject()->SetActive(true);
}

float FitFactor(float size, int side) {
    // A widget without a width keeps its size, where a division by zero would follow otherwise.
    return side > 0 ? size / ToFloat(side) : 1;
}

void ScaleSize(Ref<UIWidget> widget, float factor, Rounding rounding) {
    const auto round = rounding == Rounding::Up ? CeilToInt : FloorToInt;
    widget->SetDimensions(round(factor * ToFloat(widget->width())), round(factor * ToFloat(widget->height())));
}

// The height follows the width. A 64 by 50 picture fitted to 48 has the factor 0.75 and becomes 48
// by 38 with Up, or 48 by 37 with Down. The factor is returned unrounded, and is read before
// ScaleSize changes the width.
float FitWidth(Ref<UIWidget> widget, float width, Rounding rounding) {
    const float factor = FitFactor(width, widget->width());
    ScaleSize(widget, factor, rounding);
    return factor;
}

void SetSpriteLook(BubbleWidget& widget) {
    using namespace BubbleType;
    switch (widget.type()) {
        case Normal: return SetNormal(widget);
        case Morph: return SetMorph(widget);
        case RainbowShot: return void(ShowTypeBody(widget, Footer::PixelSizeF, Rounding::Up));
        case Wood: return SetWood(widget);
        case LargeBalloon: return SetLargeBalloon(widget);
        case Rope: return SetRope(widget);
        case ColorBottle: return SetColorBottle(widget);
        case Leaves: return SetLeaves(widget);
        case GhostOn:
        case GhostOff: return SetGhost(widget);
        case RotaryWheel: return SetRotaryWheel(widget);
        // These types return without touching the main sprite. A type not named in this switch
        // gets SetBubbleTypeSprite instead.
        case Fusion:
        case Pinata:
        case BeeCreator:
        case LadybirdCreator:
        case BalloonFiller:
        case WoodFiller:
        case IceFiller: return;
        default: return widget.SetBubbleTypeSprite();
    }
}
