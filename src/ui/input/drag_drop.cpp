/*
 * Moves a pressed item with one touch and settles where it ends up. The press lays the drag plane,
 * the drag start claims the touch and lifts the item to the drag root, and each drag event adds
 * the plane's offset. The touch's end, another press or release, disabling and loss of focus all
 * pass through StopDragging, which lets a drag be released only once. The release turns the
 * collider on again, reports the drop and then sends the item home unless it is to stay.
 */
#include "ui/input/drag_drop.h"

#include "platform/engine/parts/collider.h"
#include "widgets/events/ui_camera.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_tools.h"

namespace {

constexpr int RIGHT_BUTTON_TOUCH = -2;
constexpr int MIDDLE_BUTTON_TOUCH = -3;

bool IsSecondaryButton() {
    const int touch = UICamera::currentTouchID();
    return touch == RIGHT_BUTTON_TOUCH || touch == MIDDLE_BUTTON_TOUCH;
}

}  // namespace

REGISTER_TYPE(DragDropItem, Component, "DragDropItem") {
    type.Field("smoothDragStart", &DragDropItem::smoothDragStart);
}

Ref<Collider> DragDropItem::collider() const {
    if (const auto box = GetComponent<BoxCollider>()) return box;
    return GetComponent<BoxCollider2D>();
}

bool DragDropItem::interactable() const {
    const Ref<Collider> shape = collider();
    return shape && shape->enabled();
}

void DragDropItem::SetInteractable(bool on) {
    if (const Ref<Collider> shape = collider()) shape->SetEnabled(on);
}

bool DragDropItem::Staying() const {
    return DragDropRoot::root() && transform()->parent() == DragDropRoot::root();
}

void DragDropItem::OnPress(bool isPressed) {
    if (IsSecondaryButton()) return;
    // A second finger's press does not lay the plane anew while the item is held.
    if (isPressed && !mPressed) mPlane.Begin(transform()->rotation());
    if (!isPressed) mDragID.reset();
    mPressed = isPressed;
    // The dragging touch has ended its drag before its release: only another finger finds one running.
    StopDragging({});
}

void DragDropItem::OnDragStart() {
    if (!IsSecondaryButton() && enabled() && mPressed) StartDragging();
}

void DragDropItem::StartDragging() {
    // The first touch to start keeps the claim until a release: with touch 0 dragging, a start by
    // touch 1 fails the next test.
    if (!mDragID) mDragID = UICamera::currentTouchID();
    if (!IsDraggingTouch()) return;
    // If the drag is recognised after 12 pixels, the item follows 12 pixels behind the touch and
    // does not jump. With a zero offset the first move catches up.
    mDragStartOffset = smoothDragStart ? UICamera::currentTouch()->totalDelta : Vector2();
    if (!std::exchange(mIsDragging, true)) OnDragDropStart();
}

bool DragDropItem::IsDraggingTouch() const {
    return enabled() && mDragID == UICamera::currentTouchID();
}

void DragDropItem::OnDragDropStart() {
    const Ref<Transform> body = transform();
    SetInteractable(false);
    // An item that stayed under the root keeps its earlier home and station; saving them again
    // would make the root its home.
    if (!Staying()) {
        mParent = body->parent();
        mBasedStation = body->localPosition();
        if (DragDropRoot::root()) body->SetParent(DragDropRoot::root());
    }
    body->SetLocalPosition({Vector2(body->localPosition()), 0});
    if (const auto report = onDragDropStart) report(gameObject());
}

void DragDropItem::OnDrag(Vector2) {
    if (!IsDraggingTouch()) return;
    // Comes before the mIsDragging test, so that a touch whose drag was cut short does not end as
    // a click either.
    UICamera::currentTouch()->clickNotification = UITouch::ClickNotification::None;
    if (!mIsDragging) return;
    const auto offset = mPlane.Follow(mDragStartOffset);
    if (!offset) return;
    const Ref<Transform> body = transform();
    // The offset is a direction, so only the parent's rotation and scale matter: under a parent
    // scaled by 0.5, 10 world units are 20 local ones.
    const Vector3 local = body->parent() ? MultiplyVector(body->parent()->worldToLocal(), *offset) : *offset;
    body->SetLocalPosition(body->localPosition() + local);
}

void DragDropItem::OnDragEnd() {
    if (IsDraggingTouch()) StopDragging(UICamera::hoveredObject());
}

void DragDropItem::StopDragging(Ref<GameObject> surface) {
    // The flag falls before the release runs, so a report that disables the item does not release
    // it a second time.
    if (std::exchange(mIsDragging, false)) OnDragDropRelease(surface);
}

void DragDropItem::OnDragDropRelease(Ref<GameObject> surface) {
    SetInteractable(true);
    // Has to precede ReturnToStation, which then leaves the item at the new point.
    if (!surface && StayDragFree) SnapToStation(transform()->position(), true);
    // A copy is called, because the handler may replace or clear the member while it runs.
    if (const auto report = onDragDropRelease; report && surface) {
        Guarded("onDragDropRelease", [&] { report(gameObject(), surface); });
    }
    // The report may have destroyed the item.
    if (gameObject() && !StayWhenRelease) ReturnToStation();
}

void DragDropItem::ReturnToStation() {
    // No home is known before the first drag, and the item then stays where it is.
    if (!mParent) return;
    const Ref<Transform> body = transform();
    if (body->parent() != mParent) body->SetParent(mParent);
    body->SetLocalPosition({Vector2(mBasedStation), 0});
    body->SetLocalRotation({});
}

void DragDropItem::SnapToStation(Vector3 worldPos, bool constraint) {
    if (!mParent) return;
    Vector3 station = mParent->InverseTransformPoint(worldPos);
    if (constraint) {
        const auto panel = mParent->GetComponent<UIPanel>();
        if (!panel || !panel->hasClipping()) return;
        // The item's box is tested around the station: 40 wide at x 90, it spans 70 to 110.
        const Vector3 half = UIMath::CalculateRelativeWidgetBounds(transform()).size() * 0.5f;
        station += panel->CalculateConstrainOffset(station - half, station + half);
    }
    mBasedStation = station;
}

void DragDropItem::RecycleStation() {
    // Stays off afterwards, so later drags also end at the station until it is set again.
    StayWhenRelease = false;
    ReturnToStation();
}

void DragDropItem::OnDisable() {
    // Once disabled, the item fails IsDraggingTouch, and OnDragEnd could no longer finish the
    // drag.
    StopDragging(UICamera::hoveredObject());
}

void DragDropItem::OnApplicationFocus(bool focused) {
    if (!focused) StopDragging({});
}

void DragDropItem::OnDestroy() {
    // The callbacks go first, so none is left here to call a script function after
    // ClearScriptFunc.
    onDragDropStart = nullptr;
    onDragDropRelease = nullptr;
    ClearScriptFunc();
}

REGISTER_TYPE(DragDropRoot, Component, "DragDropRoot") {}

void DragDropRoot::OnDisable() {
    // When a newer root has taken over, disabling the older one must not unset it.
    if (sRoot == transform()) sRoot = {};
}

REGISTER_TYPE(DragDropContainer, Component, "DragDropContainer") {
    type.Field("reparentTarget", &DragDropContainer::reparentTarget);
}

void DragDropContainer::Start() {
    if (!reparentTarget) reparentTarget = transform();
}

REGISTER_TYPE(DragDropSurface, Component, "DragDropSurface") {}
