// Turns the touches and the mouse into widget events, before the update of each frame. It stands beside a Camera
// and has no fields. Those who lay out the screen hear of a resize from Screen.
//
// Of the colliders under a point, the one in the deepest panel is hit; among those the nearest, and then the one
// whose widget is in front. A collider is not hit where its panel clips, nor beyond the far plane.
#pragma once

#include <optional>

#include "platform/engine/draw/camera.h"
#include "widgets/events/ui_event_handler.h"

// A finger or a mouse button, from its press to its release.
struct UITouch {
    enum class ClickNotification : std::uint8_t {
        None,
        // When it is released over the pressed object, or near where it began.
        Always,
        // Only when it has stayed near where it began.
        BasedOnDelta,
    };

    // A finger's id, or -1 minus the number of a mouse button.
    int id = 0;
    // In screen pixels.
    Vector2 pos;
    Vector2 lastPos;
    Vector2 delta;
    Vector2 totalDelta;
    ClickNotification clickNotification = ClickNotification::Always;
    bool dragStarted = false;
    // The object under it now, the one that it pressed, and the camera that saw the press.
    Ref<GameObject> current;
    Ref<GameObject> pressed;
    Ref<Camera> pressedCam;
};

class UICamera final : public Component {
public:
    struct Hit {
        Ref<GameObject> object;
        Ref<Camera> camera;
        Vector3 point;
    };

    static constexpr int NO_TOUCH = -100;

    Ref<Camera> cachedCamera() const { return GetComponent<Camera>(); }

    // What a touch at that screen point would hit, through any enabled UI camera.
    static std::optional<Hit> Raycast(Vector2 screenPoint);

    // The touch whose events are being sent; outside of that, null, NO_TOUCH and nothing.
    static UITouch* currentTouch();
    static int currentTouchID();
    static Ref<Camera> currentCamera();
    // Where a touch last hit something.
    static Vector3 lastWorldPosition();
    // The object under the touch that is being handled, or that was handled last.
    static Ref<GameObject> hoveredObject();
    // The object of the latest press that is still held; nothing once that is released.
    static Ref<GameObject> selectedObject();
    // Counts all presses, also those on nothing.
    static int pressCount();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInput() override;
    void OnApplicationFocus(bool focused) override;
};
