// A widget that shows text, centred vertically unless its pivot is at the top or the bottom.
//
//     "UILabel": {"text": "", "fontSize": 32,
//                 "bitmapFont": null,           a template with a UIFont; without one, the game's typeface
//                 "alignment": "Automatic",     by the pivot; or Left, Center, Right
//                 "overflow": "ShrinkContent",  wraps, and shrinks until the text fits;
//                                               ResizeFreely (also when "width" is left out);
//                                               ResizeHeight (also when only "height" is left out)
//                 "maxLineCount": 0,            0: any number
//                 "spacingX": 0, "spacingY": 0,
//                 "outline": 0, "outlineColor": "#000000",           its width; not for bitmap fonts
//                 "shadow": [0, 0], "shadowColor": "#00000080",      its offset, such as [0, -3]
//                 "gradientTop": "#ffffff", "gradientBottom": "#ffffff"}      multiply "color" along each line
//
// and the fields of UIWidget. Lines break at "\n", at spaces, and between Chinese or Japanese characters.
#pragma once

#include <string>

#include "widgets/ui_widget.h"

class UIFont;
struct TextLayout;

class UILabel : public UIWidget {
public:
    enum class Alignment : std::uint8_t { Automatic, Left, Center, Right };
    enum class Overflow : std::uint8_t { ShrinkContent, ResizeFreely, ResizeHeight };

    const std::string& text() const { return mText; }
    // A label that resizes does so at once, here and in the other setters.
    void SetText(std::string_view text);
    int fontSize() const { return mFontSize; }
    void SetFontSize(int size);
    Ref<UIFont> bitmapFont() const;
    // Nothing goes back to the game's typeface.
    void SetBitmapFont(Ref<UIFont> font);
    int spacingX() const { return mSpacingX; }
    int spacingY() const { return mSpacingY; }
    void SetSpacingX(int spacing);
    void SetSpacingY(int spacing);

    // The size of the text as it is laid out now.
    Vector2 printedSize() const;
    // Shows a caret before the character of that index; nothing hides it.
    void SetCaret(std::optional<int> index);

    // Also fits a label that resizes to its text.
    void SettleSize() override;
    Ref<Material> material() override;
    Ref<Texture> mainTexture() override;

protected:
    void OnUpdate() override;
    void OnFill(UIQuads& quads) override;

private:
    friend TypeDescription<UILabel>;

    Overflow EffectiveOverflow() const;
    TextLayout Layout() const;
    void Paint(UIQuads& quads, const TextLayout& layout) const;
    float ScreenScale() const;
    void FollowScreenScale();

    std::string mText;
    int mFontSize = 32;
    Hold<GameObject> mBitmapFont;
    Alignment mAlignment = Alignment::Automatic;
    Overflow mOverflow = Overflow::ShrinkContent;
    int mMaxLineCount = 0;
    int mSpacingX = 0;
    int mSpacingY = 0;
    float mOutline = 0;
    Color mOutlineColor = Color::BLACK;
    Vector2 mShadow;
    Color mShadowColor = Color::BLACK.WithAlpha(0.5f);
    Color mGradientTop;
    Color mGradientBottom;

    std::optional<int> mCaret;
    // The page of glyphs that the quads refer to.
    Ref<Texture> mPage;
    // Screen pixels per local unit: as the glyphs were made, and as last seen.
    float mRasterScale = 0;
    float mScreenScale = 0;
    float mMagnification = 1;
    int mScreenHeight = 0;
    std::uint32_t mScaleVersion = 0;
    int mSteadyFrames = 0;
};

EnumTable<UILabel::Alignment> EnumNames(UILabel::Alignment);
EnumTable<UILabel::Overflow> EnumNames(UILabel::Overflow);
