// Helpers for hierarchies of widgets, and the spring formulas of scrolling.
#pragma once

#include "platform/engine/scene.h"

class Camera;

class UITools {
public:
    // A copy of the template at the parent's origin, unrotated, at unit scale and on the parent's layer throughout.
    static Ref<GameObject> AddChild(Ref<GameObject> parent, Ref<GameObject> original);
    // The object and all its descendants.
    static void SetLayer(Ref<GameObject> object, int layer);
    // The widgets on and below the object find their panel again, and it batches them anew.
    static void MarkParentAsChanged(Ref<GameObject> object);
    // A camera that sees the layer, by preference one with a UICamera.
    static Ref<Camera> FindCameraForLayer(int layer);
};

class UIMath {
public:
    // From one transform's space to another's; nothing is the world. Up to an ancestor it goes by local placements
    // alone, so it is exact, and also holds while a window that pops up is scaled to nothing.
    static Matrix LocalToAncestor(Ref<Transform> transform, Ref<Transform> ancestor);

    // The box around the active, enabled widgets on and below a transform, as they stand now. Without any it is
    // the point at which the transform lies.
    static Bounds CalculateRelativeWidgetBounds(Ref<Transform> content);
    static Bounds CalculateRelativeWidgetBounds(Ref<Transform> relativeTo, Ref<Transform> content);
    static Bounds CalculateAbsoluteWidgetBounds(Ref<Transform> content);

    // These advance in whole milliseconds, and by one second at most.
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
    // Slows the velocity down and returns the way covered meanwhile.
    static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);
};
