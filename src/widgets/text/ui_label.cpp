/*
 * Lays out a label's text, sizes the widget to it where asked, and fills its quads. Setters that
 * affect the layout call SettleSize when their value changes, and Layout is computed afresh
 * whenever a size or a fill needs it. For the game's typeface, OnUpdate follows the scale on
 * screen and the current glyph page, and has the label filled again when its glyphs no longer
 * suit; OnFill repeats its painting until one page holds them all. A bitmap font skips both, as
 * its sprites come from an atlas.
 */
#include "widgets/text/ui_label.h"

#include "platform/engine/draw/camera.h"
#include "platform/engine/system/application.h"
#include "widgets/text/code_points.h"
#include "widgets/text/glyph_cache.h"
#include "widgets/text/text_painter.h"
#include "widgets/text/ui_font.h"
#include "widgets/ui_root.h"

REGISTER_TYPE(UILabel, UIWidget, "UILabel") {
    type.Field("text", &UILabel::mText)
        .Field("fontSize", &UILabel::mFontSize)
        .Field("bitmapFont", &UILabel::mBitmapFont)
        .Field("alignment", &UILabel::mAlignment)
        .Field("overflow", &UILabel::mOverflow)
        .Field("maxLineCount", &UILabel::mMaxLineCount)
        .Field("spacingX", &UILabel::mSpacingX)
        .Field("spacingY", &UILabel::mSpacingY)
        .Field("outline", &UILabel::mOutline)
        .Field("outlineColor", &UILabel::mOutlineColor)
        .Field("shadow", &UILabel::mShadow)
        .Field("shadowColor", &UILabel::mShadowColor)
        .Field("gradientTop", &UILabel::mGradientTop)
        .Field("gradientBottom", &UILabel::mGradientBottom);
}

EnumTable<UILabel::Alignment> EnumNames(UILabel::Alignment) {
    using enum UILabel::Alignment;
    return {{"Automatic", Automatic}, {"Left", Left}, {"Center", Center}, {"Right", Right}};
}

EnumTable<UILabel::Overflow> EnumNames(UILabel::Overflow) {
    using enum UILabel::Overflow;
    return {{"ShrinkContent", ShrinkContent}, {"ResizeFreely", ResizeFreely}, {"ResizeHeight", ResizeHeight}};
}

namespace {

constexpr float SMALLEST_SHRUNK_SIZE = 6;
// Shrinking tries one size after another, and would never end from where a float cannot count down.
constexpr int LARGEST_FONT_SIZE = 1024;
// Glyphs are made anew for another scale once it has lasted this long, and not while a tween passes through it.
constexpr int STEADY_FRAMES = 3;
constexpr float SCALE_TOLERANCE = 0.02f;

// The tolerance is relative to the larger value: 1 and 1.01 count as equal, 1 and 1.05 do not.
bool Differ(float a, float b) {
    return std::abs(a - b) > SCALE_TOLERANCE * std::max(a, b);
}

}  // namespace

void UILabel::SetText(std::string_view text) {
    if (Change(mText, text)) SettleSize();
}

void UILabel::SetFontSize(int size) {
    if (Change(mFontSize, size)) SettleSize();
}

Ref<UIFont> UILabel::bitmapFont() const {
    return mBitmapFont ? mBitmapFont->GetComponent<UIFont>() : nullptr;
}

void UILabel::SetBitmapFont(Ref<UIFont> font) {
    if (Change(mBitmapFont, font ? font->gameObject() : nullptr)) SettleSize();
}

void UILabel::SetSpacingX(int spacing) {
    if (Change(mSpacingX, spacing)) SettleSize();
}

void UILabel::SetSpacingY(int spacing) {
    if (Change(mSpacingY, spacing)) SettleSize();
}

// The caret takes no part in the layout, so the size need not be settled.
void UILabel::SetCaret(std::optional<int> index) {
    Change(mCaret, index);
}

Vector2 UILabel::printedSize() const {
    return Layout().size();
}

Ref<Material> UILabel::material() {
    const Ref<UIFont> font = bitmapFont();
    return font && font->atlas ? font->atlas->spriteMaterial() : nullptr;
}

// With the game's typeface this is the page of the last fill, null if that fill had nothing to
// draw.
Ref<Texture> UILabel::mainTexture() {
    const Ref<UIFont> font = bitmapFont();
    if (!font) return mPage;
    return font->atlas ? font->atlas->texture() : nullptr;
}

// A missing width outranks the other modes, since there is nothing to wrap to. A missing height
// matters only once there is a width.
UILabel::Overflow UILabel::EffectiveOverflow() const {
    if (width() <= 0 || mOverflow == Overflow::ResizeFreely) return Overflow::ResizeFreely;
    return height() <= 0 ? Overflow::ResizeHeight : mOverflow;
}

void UILabel::SettleSize() {
    // Stored before Resize gives the widget real sides. Otherwise a label without a width would
    // next time be taken for a box and shrink its text into the size it once had.
    mOverflow = EffectiveOverflow();
    if (mOverflow != Overflow::ResizeFreely && mOverflow != Overflow::ResizeHeight) return;
    const Vector2 size = printedSize();
    // Even, so that a centred label has its edges on whole units.
    const auto side = [](float length) { return std::max(ToInt(2 * std::ceil(length / 2)), SMALLEST_SIDE); };
    // A length of 41.2 becomes 2 * ceil(20.6) = 42. ResizeHeight keeps the width, as the text was
    // wrapped to it.
    Resize(mOverflow == Overflow::ResizeFreely ? side(size.x) : width(), side(size.y));
}

TextLayout UILabel::Layout() const {
    const Overflow overflow = EffectiveOverflow();
    const bool boxed = overflow == Overflow::ShrinkContent;
    // With infinite width, lines end only at newlines and no word is split.
    const float wrapWidth = overflow == Overflow::ResizeFreely ? INFINITY : ToFloat(width());
    const auto tooManyLines = [&](const TextLayout& layout) {
        return (mMaxLineCount > 0 && std::ssize(layout.lines) > mMaxLineCount) ||
               (boxed && layout.HeightOf(layout.lines.size()) > ToFloat(height()));
    };

    TextStyle style{bitmapFont().get(), ToFloat(std::clamp(mFontSize, 1, LARGEST_FONT_SIZE)), {mSpacingX, mSpacingY}};
    TextLayout layout(ToCodePoints(mText), style, wrapWidth);
    // The size drops by one unit at a time, and the text is wrapped anew at each size, because
    // smaller letters can also mean fewer lines. A font size of 6 or less is not shrunk.
    while (boxed && style.size > SMALLEST_SHRUNK_SIZE && (layout.splitsWord || tooManyLines(layout))) {
        --style.size;
        layout = TextLayout(std::move(layout.text), style, wrapWidth);
    }
    while (layout.lines.size() > 1 && tooManyLines(layout)) layout.lines.pop_back();
    return layout;
}

float UILabel::ScreenScale() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return 1;
    // The length of the transformed up vector includes the scales of all parents and is not
    // changed by rotation.
    const float worldScale = glm::length(MultiplyVector(transform()->localToWorld(), {0, 1, 0}));
    return worldScale * camera->PixelsPerUnit() * mMagnification;
}

void UILabel::FollowScreenScale() {
    const float magnification = std::max(1.0f, Screen::magnification());
    const std::uint32_t version = transform()->version();
    // A resized screen has other pixels per unit, also where the root keeps its scale.
    const bool magnified = std::exchange(mMagnification, magnification) != magnification;
    const bool resized = std::exchange(mScreenHeight, Screen::height()) != Screen::height() || magnified;
    // The exchange stands first so that the version is stored even when the screen was resized;
    // after the || it could be skipped.
    if (std::exchange(mScaleVersion, version) != version || resized) {
        const float scale = ScreenScale();
        // Compared with the last scale adopted, not with that of the last frame, so slow drift
        // adds up until it counts.
        if (Differ(scale, mScreenScale)) {
            mScreenScale = scale;
            mSteadyFrames = 0;
        }
    }
    if (mRasterScale == 0) {
        // It may be about to pop up from nothing, so it starts at no less than the scale of its root.
        const auto root = gameObject()->GetComponentInParent<UIRoot>();
        mRasterScale = std::max(mScreenScale, root ? mMagnification / root->pixelSizeAdjustment() : 1);
    }
    // The check runs once, on the third update of a steady scale, counting the one that saw the
    // change. A scale of zero is passed over, which keeps the glyphs of a label that has shrunk
    // away.
    if (mSteadyFrames < STEADY_FRAMES && ++mSteadyFrames == STEADY_FRAMES && mScreenScale > 0) {
        const float scale = ScreenScale();
        // Glyphs are made anew only if their size changes by half a pixel or more: going from
        // scale 1 to 1.05 is 0.4 pixels at font size 8, but 1.6 at 32.
        if (std::abs(scale - mRasterScale) * ToFloat(mFontSize) >= 0.5f) Change(mRasterScale, scale);
    }
}

void UILabel::OnUpdate() {
    if (mBitmapFont) return;
    FollowScreenScale();
    // The quads point into a page that the cache has since replaced, so they have to be filled
    // again.
    if (mPage && mPage != GlyphCache::page()) MarkAsChanged();
}

void UILabel::OnFill(UIQuads& quads) {
    mPage = {};
    if (mText.empty() && !mCaret) return;
    const TextLayout layout = Layout();
    if (layout.style.font) {
        // Painting reads the atlas's texture through a pointer, so it must not start without one.
        if (mainTexture()) Paint(quads, layout);
        return;
    }
    // A turn of the page on the way leaves the first glyphs behind. Each further turn doubles the page.
    constexpr int MOST_ATTEMPTS = 4;
    for (int attempt = 0; mPage != GlyphCache::page(); ++attempt) {
        if (attempt == MOST_ATTEMPTS) throw std::length_error("a label has more glyphs than a page holds");
        // The page is noted before painting, since making glyphs may replace it. If it did, the
        // loop condition sees the difference and the next pass starts from cleared quads.
        mPage = GlyphCache::page();
        quads.Clear();
        Paint(quads, layout);
    }
}

void UILabel::Paint(UIQuads& quads, const TextLayout& layout) const {
    Vector2 alignment = pivotOffset();
    if (mAlignment != Alignment::Automatic) {
        alignment.x = mAlignment == Alignment::Left ? 0 : mAlignment == Alignment::Center ? 0.5f : 1;
    }
    const TextPainter painter(layout, localRect(), alignment, mRasterScale);
    const Color face = drawingColor();
    const float outline = layout.style.font ? 0 : mOutline;
    // What lies under the face shows through as it fades, and so has to fade sooner.
    const auto under = [&](Color color) { return color.WithAlpha(color.a * face.a * face.a); };

    // The coats go from back to front. With the face at alpha 0.5, a shadow of alpha 0.5 is
    // painted at 0.5 * 0.5 * 0.5 = 0.125.
    if (mShadow != Vector2(0)) painter.Paint(quads, {under(mShadowColor), under(mShadowColor), mShadow, outline});
    if (outline > 0) painter.Paint(quads, {under(mOutlineColor), under(mOutlineColor), {}, outline});
    painter.Paint(quads, {.bottom = face * mGradientBottom, .top = face * mGradientTop});
    // The caret takes its solid spot from the glyph page, which a label with a bitmap font does
    // not draw with.
    if (mCaret && !layout.style.font) painter.PaintCaret(quads, static_cast<std::size_t>(*mCaret), face);
}
