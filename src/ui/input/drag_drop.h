// Dragging widgets and dropping them on other objects. A dragged item travels under the drag root with its collider
// off, so that touches reach what lies beneath, and afterwards returns to its station under its home parent.
#pragma once

#include <functional>

#include "ui/input/drag_plane.h"
#include "ui/script_functions.h"
#include "widgets/events/ui_event_handler.h"

class Collider;

class DragDropItem final : public Component, public UIEventHandler, public ScriptFunctions {
public:
    // The object's item, added when it has none.
    static Ref<DragDropItem> GetScript(Ref<GameObject> go) { return go->GetOrAddComponent<DragDropItem>(); }

    // Whether its collider is on; false without one.
    bool interactable() const;
    void SetInteractable(bool on);
    // Whether it is under the drag root.
    bool Staying() const;

    // Makes a world point the station; nothing for an item that was never dragged. With `constraint` the item is
    // kept inside the clip area of its home parent's panel, and without such an area nothing changes.
    void SnapToStation(Vector3 worldPos, bool constraint = false);
    // Sends a staying item home.
    void RecycleStation();
    // Ends a drag with a release over the object, or over nothing.
    void StopDragging(Ref<GameObject> surface);

    // The drag begins where it was recognised.
    bool smoothDragStart = true;
    // After a release it stays where it was dropped.
    bool StayWhenRelease = false;
    // A release over nothing makes that point the station.
    bool StayDragFree = false;

    std::function<void(Ref<GameObject> item)> onDragDropStart;
    // Only for a release over an object.
    std::function<void(Ref<GameObject> item, Ref<GameObject> surface)> onDragDropRelease;

private:
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    Ref<Collider> collider() const;
    bool IsDraggingTouch() const;
    void StartDragging();
    void OnDragDropStart();
    void OnDragDropRelease(Ref<GameObject> surface);
    void ReturnToStation();

    DragPlane mPlane;
    Vector2 mDragStartOffset;
    // The touch that drags.
    std::optional<int> mDragID;
    bool mPressed = false;
    bool mIsDragging = false;

    Ref<Transform> mParent;
    Vector3 mBasedStation;
};

// Marks the object under which dragged items travel. Of several, the one enabled last counts; without any, an item
// stays under its parent.
class DragDropRoot final : public Component {
public:
    static Ref<Transform> root() { return sRoot; }

private:
    void OnEnable() override { sRoot = transform(); }
    void OnDisable() override;

    static inline Ref<Transform> sRoot;
};

// This and DragDropSurface only mark places in templates: an item may be dropped on any collider.
class DragDropContainer final : public Component {
public:
    // Its own transform, unless the template names another.
    Ref<Transform> reparentTarget;

private:
    void Start() override;
};

class DragDropSurface final : public Component {};
