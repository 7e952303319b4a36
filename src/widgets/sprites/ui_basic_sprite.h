// The base of the widgets that show a picture. To a widget's fields it adds
//
//     "type": "Simple"                 Sliced: the border keeps its size; Tiled: the middle repeats;
//                                      Filled: a part shows; Advanced: sliced, with the two fields below
//     "centerType", "edgeType"         for Advanced: "Sliced" (the default), "Tiled" or "Invisible"
//     "flip": "Nothing"                Horizontally, Vertically, Both
//     "fillDirection": "Horizontal"    Vertical, Radial360 (clockwise from the top)
//     "fillAmount": 1, "invert": false
//
// Animation clips may also drive "fillAmount".
#pragma once

#include "widgets/ui_widget.h"

class UIBasicSprite : public UIWidget {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled, Advanced };
    enum class Flip : std::uint8_t { Nothing, Horizontally, Vertically, Both };
    enum class FillDirection : std::uint8_t { Horizontal, Vertical, Radial360 };
    enum class AdvancedType : std::uint8_t { Invisible, Sliced, Tiled };

    Type type() const { return mType; }
    Flip flip() const { return mFlip; }
    void SetFlip(Flip flip);
    float fillAmount() const { return mFillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    // Left, bottom, right and top, in local units.
    virtual Vector4 border() const { return {}; }
    bool hasBorder() const { return border() != Vector4(0); }

protected:
    UIBasicSprite() = default;

    bool flipsX() const { return mFlip == Flip::Horizontally || mFlip == Flip::Both; }
    bool flipsY() const { return mFlip == Flip::Vertically || mFlip == Flip::Both; }
    // Exchanges left with right and bottom with top, as the flip asks.
    Vector4 Flipped(Vector4 edges) const;
    // Both borders of each axis together.
    Vector2 BorderSize() const;
    // Fills the drawing dimensions in the way of the type. `outer` is the picture and `inner` the picture without
    // its border, in texture coordinates; `tile` is the size of `inner` in local units.
    void Fill(UIQuads& quads, Rect outer, Rect inner, Vector2 tile) const;

private:
    friend TypeDescription<UIBasicSprite>;

    void FillSlices(UIQuads& quads, Rect outer, Rect inner, Vector2 tile) const;
    void FillPart(UIQuads& quads, Rect uv) const;

    Type mType = Type::Simple;
    Flip mFlip = Flip::Nothing;
    FillDirection mFillDirection = FillDirection::Horizontal;
    float mFillAmount = 1;
    bool mInvert = false;
    AdvancedType mCenterType = AdvancedType::Sliced;
    AdvancedType mEdgeType = AdvancedType::Sliced;
};

EnumTable<UIBasicSprite::Type> EnumNames(UIBasicSprite::Type);
EnumTable<UIBasicSprite::Flip> EnumNames(UIBasicSprite::Flip);
EnumTable<UIBasicSprite::FillDirection> EnumNames(UIBasicSprite::FillDirection);
EnumTable<UIBasicSprite::AdvancedType> EnumNames(UIBasicSprite::AdvancedType);
