// The layouts that hang on the StretchedSticker of a container object, and act when it has measured the screen.
#pragma once

#include "ui/layout/stretched_sticker.h"

class V7SVSettings;

class DependentSticker : public Component {
public:
    virtual void DoSticker() = 0;

    // Carries the StretchedSticker.
    Ref<GameObject> widgetContainer;

protected:
    // Runs DoSticker at once if the container has measured, else when it does.
    virtual void Hook(StretchedSticker::Callback layout);
    Vector2 MeasuredSize() const { return {ToFloat(mSticker->rawWidth()), ToFloat(mSticker->rawHeight())}; }

    Ref<StretchedSticker> mSticker;

private:
    void Awake() override;
};

// Pins its object to a side or corner of the container's area.
class DelegateSticker final : public DependentSticker {
public:
    enum class Side : int { None, Top, Bottom, Left, Right, Center, TopLeft, TopRight, BottomLeft, BottomRight };

    void DoSticker() override;

    Side side = Side::None;
    // Added to the pinned position.
    Vector2 borderPadding;
};

EnumTable<DelegateSticker::Side> EnumNames(DelegateSticker::Side);

// Sizes its widget, and if asked its collider, to cover the container's area.
class ResizeBoxSticker final : public DependentSticker {
public:
    void DoSticker() override;

    bool autoResizeBoxCollider = false;
    // Subtracted from the measured size.
    Vector2 borderPadding;
};

// Fits the scroll area that its object's V7SVSettings names between two markers, after the other stickers.
class ConstraintSticker final : public DependentSticker {
public:
    // The lowest four bits are the axis, the others the alignment.
    enum class Constraint : int {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        VerticalBottom = 0x102,
        HorizontalCenter = 0x10001,
        VerticalCenter = 0x10002,
    };

    void DoSticker() override;

    Ref<GameObject> kTopPosition;
    Ref<GameObject> kBottomPosition;
    // The size of one cell along the axis.
    int spacing = 210;
    Constraint kConstraint = Constraint::None;

private:
    void Hook(StretchedSticker::Callback layout) override;
    Vector2 LocalPlaceOf(Ref<GameObject> marker) const;
    void SetConstraintScroll(const V7SVSettings& settings, Vector2 size);
};

EnumTable<ConstraintSticker::Constraint> EnumNames(ConstraintSticker::Constraint);
