/*
 * Places, sizes or fits objects from the measurements of a container's StretchedSticker. Awake
 * looks that sticker up and hands DoSticker to it as a callback through Hook, so the layouts read
 * the measured size only once it exists. Pinning and resizing run in the first callback stage, the
 * fitting of a scroll area in the second, since it reads markers that the first stage may have
 * moved.
 */
#include "ui/layout/stickers.h"

#include "ui/scroll/scroll_settings.h"
#include "ui/scroll/scroll_view.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace {

// A box overlaps its area by this much in all, so that no seam shows at the screen's edge.
constexpr int BOX_OVERLAP = 8;

// Cuts a Constraint down to its axis: VerticalBottom, 0x102, becomes 2, which is Vertical, and
// HorizontalCenter, 0x10001, becomes 1.
constexpr int AXIS_BITS = 0xf;
// How much broader than the clip area the drag area is.
constexpr float DRAG_MARGIN = 20;
constexpr int TAB_BAR_THICKNESS = 2;
constexpr float TAB_BAR_INSET = 4;

// From the area's centre, in shares of its size.
Vector2 AnchorOf(DelegateSticker::Side side) {
    using enum DelegateSticker::Side;
    switch (side) {
        case Top: return {0, 0.5f};
        case Bottom: return {0, -0.5f};
        case Left: return {-0.5f, 0};
        case Right: return {0.5f, 0};
        case Center: return {0, 0};
        case TopLeft: return {-0.5f, 0.5f};
        case TopRight: return {0.5f, 0.5f};
        case BottomRight: return {0.5f, -0.5f};
        // BottomLeft, and None as well.
        default: return {-0.5f, -0.5f};
    }
}

}  // namespace

REGISTER_TYPE(DependentSticker, Component, "DependentSticker") {
    type.Field("widgetContainer", &DependentSticker::widgetContainer);
}

void DependentSticker::Awake() {
    mSticker = StretchedSticker::Of(widgetContainer);
    // Without a container that carries a StretchedSticker nothing is hooked. DoSticker relies on
    // mSticker, so it must not be called in that case.
    if (!mSticker) return;
    // The sticker keeps this callback and may run it after this component is gone, hence the test
    // of the reference.
    Hook([self = Ref(this)] {
        if (self) self->DoSticker();
    });
}

// A layout on a sticker that follows the screen's shape also follows it when it came after the first measuring.
void DependentSticker::Hook(StretchedSticker::Callback layout) {
    // Three cases follow. Not yet started: the layout only waits in the list. Started and running
    // once: it runs here and is not added, as no further measuring will come. Started and
    // repeating: it runs here and again after each later measuring.
    const bool started = mSticker->GetIsStarted();
    if (started) layout();
    if (!started || !mSticker->runOnlyOnce) mSticker->AddOnStretched(std::move(layout), mSticker->runOnlyOnce);
}

EnumTable<DelegateSticker::Side> EnumNames(DelegateSticker::Side) {
    using enum DelegateSticker::Side;
    return {{"None", None},
            {"Top", Top},
            {"Bottom", Bottom},
            {"Left", Left},
            {"Right", Right},
            {"Center", Center},
            {"TopLeft", TopLeft},
            {"TopRight", TopRight},
            {"BottomLeft", BottomLeft},
            {"BottomRight", BottomRight}};
}

REGISTER_TYPE(DelegateSticker, DependentSticker, "DelegateSticker") {
    type.Field("side", &DelegateSticker::side).Field("borderPadding", &DelegateSticker::borderPadding);
}

// Works in the space of the container's parent, so the result fits only an object whose own parent
// has the same space. An area of 1000 by 600 around (0, 0), pinned TopRight with a padding of
// (-20, -10), gives (480, 290). Rounding keeps the object on whole units.
void DelegateSticker::DoSticker() {
    const Ref<Transform> container = widgetContainer->transform();
    const Vector2 size = Vector2(container->localScale()) * MeasuredSize();
    const Vector2 pinned = Vector2(container->localPosition()) + size * AnchorOf(side) + borderPadding;
    const Vector3 position(std::nearbyint(pinned.x), std::nearbyint(pinned.y),
                           std::nearbyint(transform()->localPosition().z));
    if (position != transform()->localPosition()) transform()->SetLocalPosition(position);
}

REGISTER_TYPE(ResizeBoxSticker, DependentSticker, "ResizeBoxSticker") {
    type.Field("autoResizeBoxCollider", &ResizeBoxSticker::autoResizeBoxCollider)
        .Field("borderPadding", &ResizeBoxSticker::borderPadding);
}

void ResizeBoxSticker::DoSticker() {
    // The padding comes off before the scale, so it is scaled too. A measured width of 1000 with a
    // padding of 20 and a scale of 1 gives 980, and 988 with the overlap.
    const Vector2 area = Vector2(widgetContainer->transform()->localScale()) * (MeasuredSize() - borderPadding);
    const Vector2 size(std::nearbyint(area.x) + BOX_OVERLAP, std::nearbyint(area.y) + BOX_OVERLAP);
    const auto widget = GetComponent<UIWidget>();
    if (const auto collider = GetComponent<BoxCollider>(); collider && autoResizeBoxCollider) {
        collider->size = {size, 0};
        // Keeps the collider over the widget whatever its pivot: an offset of 0.5 leaves the
        // centre at 0, an offset of 0 moves it by half the size.
        if (widget) collider->center = {(0.5f - widget->pivotOffset()) * size, collider->center.z};
    }
    if (!widget) return;
    // Goes before the new size, so that the widget does not refit the collider that was set or
    // deliberately left alone above.
    widget->SetAutoResizeBoxCollider(false);
    widget->SetWidth(ToInt(size.x));
    widget->SetHeight(ToInt(size.y));
}

EnumTable<ConstraintSticker::Constraint> EnumNames(ConstraintSticker::Constraint) {
    using enum ConstraintSticker::Constraint;
    return {{"None", None},
            {"Horizontal", Horizontal},
            {"Vertical", Vertical},
            {"VerticalBottom", VerticalBottom},
            {"HorizontalCenter", HorizontalCenter},
            {"VerticalCenter", VerticalCenter}};
}

REGISTER_TYPE(ConstraintSticker, DependentSticker, "ConstraintSticker") {
    type.Field("kTopPosition", &ConstraintSticker::kTopPosition)
        .Field("kBottomPosition", &ConstraintSticker::kBottomPosition)
        .Field("spacing", &ConstraintSticker::spacing)
        .Field("kConstraint", &ConstraintSticker::kConstraint);
}

// Takes the later stage, when the onStretched callbacks have run and markers placed by them can be
// read.
void ConstraintSticker::Hook(StretchedSticker::Callback layout) {
    mSticker->AddOnAfterStretched(std::move(layout), mSticker->runOnlyOnce);
}

// Needs both markers set. With top at (0, 400) and bottom at (0, -300) the middle is (0, 50) and
// the size (0, 700); the absolute value makes the order of the markers irrelevant to the size.
void ConstraintSticker::DoSticker() {
    const auto settings = GetComponent<V7SVSettings>();
    if (!settings) return;
    const Vector2 top = LocalPlaceOf(kTopPosition);
    const Vector2 bottom = LocalPlaceOf(kBottomPosition);
    if (settings->TopSticker) settings->TopSticker->SetLocalPosition({glm::floor((top + bottom) * 0.5f), 0});
    SetConstraintScroll(*settings, glm::abs(glm::ceil(top - bottom)));
    kTopPosition->SetActive(false);
    kBottomPosition->SetActive(false);
}

// To a hundredth of a unit: the way through world space leaves a noise that would tip the floors and ceilings.
Vector2 ConstraintSticker::LocalPlaceOf(Ref<GameObject> marker) const {
    const Vector2 place = transform()->InverseTransformPoint(marker->transform()->position());
    // Otherwise a distance of 700.0001 would be taken up to 701.
    return glm::round(place * 100.0f) / 100.0f;
}

void ConstraintSticker::SetConstraintScroll(const V7SVSettings& settings, Vector2 size) {
    const auto view = settings.tabGo ? settings.tabGo->gameObject()->GetComponentInParent<V7UIScrollView>() : nullptr;
    const auto direction = static_cast<Constraint>(static_cast<int>(kConstraint) & AXIS_BITS);
    const bool horizontal = direction == Constraint::Horizontal;
    // A constraint without an axis, such as None, leaves the scroll area untouched.
    if (!view || (!horizontal && direction != Constraint::Vertical)) return;

    view->GetComponent<UIPanel>()->baseClipRegion = {0, 0, size};
    // Broader across the scroll axis only: a vertical area of 200 by 700 gets a drag area of 220
    // by 700.
    if (settings.dragInst)
        settings.dragInst->size = {size + (horizontal ? Vector2(0, DRAG_MARGIN) : Vector2(DRAG_MARGIN, 0)), 0};

    // From the centre towards the first cell.
    const Vector3 toStart = horizontal ? Vector3(-1, 0, 0) : Vector3(0, 1, 0);
    const float length = horizontal ? size.x : size.y;
    // Distance from the area's centre to the centre of a cell that touches the starting edge: a
    // length of 700 and a spacing of 210 give 245.
    float firstCell = std::floor((length - ToFloat(spacing)) / 2);
    if (const Ref<UIWidget> bar = settings.TabBarIn) {
        // Counted from the first cell, not from the area's centre: with 700 and 210 it is 348 -
        // 245 = 103.
        bar->transform()->SetLocalPosition(toStart * std::floor((length - TAB_BAR_INSET) / 2 - firstCell));
        bar->SetDimensions(horizontal ? ToInt(length) : TAB_BAR_THICKNESS,
                           horizontal ? TAB_BAR_THICKNESS : ToInt(length));
    }

    if (kConstraint == Constraint::HorizontalCenter || kConstraint == Constraint::VerticalCenter) firstCell = 0;
    // Mirrors the start to the other end, here 245 below the centre instead of above it.
    if (kConstraint == Constraint::VerticalBottom) firstCell = -firstCell;
    settings.tabGo->SetLocalScale(Vector3(1));
    settings.tabGo->SetLocalPosition(toStart * firstCell);

    // Must come after the clip region and the content have been set: the view records its new
    // resting place, drops the bounds it had worked out, and only then restricts the content to
    // the new area.
    view->SaveBasePosition();
    view->InvalidateBounds();
    view->RestrictWithinBounds(false);
}
