/*
 * Measures and rearranges widget hierarchies and computes spring motion. The bounds functions all
 * lead to `WidgetBounds`, which carries widget corners through `LocalToAncestor` into the space
 * asked for. The spring functions share one clock of whole milliseconds, so their results depend
 * on the rounded time and not on a frame count.
 */
#include "widgets/ui_tools.h"

#include <glm/gtc/matrix_transform.hpp>

#include "widgets/events/ui_camera.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

namespace {

Bounds WidgetBounds(Ref<Transform> space, Ref<Transform> content) {
    std::optional<Bounds> bounds;
    const Ref<GameObject> top = content->gameObject();
    for (const Ref<UIWidget>& widget : top->GetComponentsInChildren<UIWidget>()) {
        if (!widget->enabled() || !top->activeInHierarchy()) continue;
        const Matrix matrix = UIMath::LocalToAncestor(widget->transform(), space);
        const Rect rect = widget->localRect();
        for (const float x : {rect.x, rect.xMax()}) {
            for (const float y : {rect.y, rect.yMax()}) {
                const Vector3 corner = MultiplyPoint(matrix, {x, y, 0});
                // The first corner starts the box; starting from an empty box at the origin would
                // wrongly take in the origin.
                if (!bounds) bounds = Bounds{corner, corner};
                bounds->Encapsulate(corner);
            }
        }
    }
    const Vector3 origin = MultiplyPoint(UIMath::LocalToAncestor(content, space), {});
    return bounds.value_or(Bounds{origin, origin});
}

int Milliseconds(float deltaTime) {
    // A frame of 0.016 seconds counts as 16 steps, one of 0.0004 as none.
    return RoundToInt(std::min(deltaTime, 1.0f) * 1000);
}

}  // namespace

Ref<GameObject> UITools::AddChild(Ref<GameObject> parent, Ref<GameObject> original) {
    const Ref<GameObject> child = GameObject::Instantiate(original);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->ResetLocal();
    SetLayer(child, parent->layer());
    return child;
}

void UITools::SetLayer(Ref<GameObject> object, int layer) {
    object->ForEachInHierarchy(true, [layer](GameObject& each) { each.SetLayer(layer); });
}

void UITools::MarkParentAsChanged(Ref<GameObject> object) {
    object->ForEachInHierarchy(false, [](const GameObject& each) {
        if (const auto panel = each.GetComponent<UIPanel>()) panel->OnParentChanged();
    });
    for (const Ref<UIWidget>& widget : object->GetComponentsInChildren<UIWidget>()) {
        widget->ParentHasChanged();
        // Asked only after `ParentHasChanged`, which may have moved the widget to another panel.
        // The panel it left is sorted, and so rebuilt, through `RemoveWidget`.
        if (const auto panel = widget->panel()) panel->RebuildAllDrawCalls();
    }
}

Ref<Camera> UITools::FindCameraForLayer(int layer) {
    Ref<Camera> found;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->SeesLayer(layer)) continue;
        // A camera with a `UICamera` ends the search; otherwise the first that sees the layer is
        // returned, or nothing.
        if (camera->GetComponent<UICamera>()) return camera;
        if (!found) found = camera;
    }
    return found;
}

Matrix UIMath::LocalToAncestor(Ref<Transform> transform, Ref<Transform> ancestor) {
    if (!ancestor || !transform || !transform->IsChildOf(ancestor)) {
        return (ancestor ? ancestor->worldToLocal() : Matrix(1)) * (transform ? transform->localToWorld() : Matrix(1));
    }
    if (transform == ancestor) return Matrix(1);
    // Climbs to the ancestor by recursion, then applies position, rotation and scale in that
    // order, so no matrix has to be inverted.
    const Matrix moved =
        glm::translate(LocalToAncestor(transform->parent(), ancestor), glm::dvec3(transform->localPosition()));
    return glm::scale(moved * glm::mat4_cast(glm::dquat(transform->localRotation())),
                      glm::dvec3(transform->localScale()));
}

Bounds UIMath::CalculateRelativeWidgetBounds(Ref<Transform> content) {
    return CalculateRelativeWidgetBounds(content, content);
}

Bounds UIMath::CalculateRelativeWidgetBounds(Ref<Transform> relativeTo, Ref<Transform> content) {
    return WidgetBounds(relativeTo, content);
}

Bounds UIMath::CalculateAbsoluteWidgetBounds(Ref<Transform> content) {
    return WidgetBounds({}, content);
}

float UIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    // Each millisecond covers a thousandth of `strength` of what remains: at strength 10, 16 steps
    // leave 0.99^16, about 0.85 of the distance.
    for (int left = Milliseconds(deltaTime); left > 0; --left) from = Lerp(from, to, 0.001f * strength);
    return from;
}

Vector3 UIMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return Lerp(from, to, SpringLerp(0.0f, 1.0f, strength, deltaTime));
}

Vector3 UIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    const float perMillisecond = 1 - strength * 0.001f;
    const float left = std::pow(perMillisecond, ToFloat(Milliseconds(deltaTime)));
    // The closed sum of a velocity that shrinks steadily, so two steps of 16 ms cover as much as
    // one of 32. At strength 9 and 16 ms, `left` is about 0.865 and the offset about 0.89 times
    // the velocity. It needs the velocity from before the slowdown, and a strength above 0 and
    // below 1000 for the logarithm.
    const Vector3 offset = velocity * ((left - 1) / std::log(perMillisecond)) * 0.06f;
    velocity *= left;
    return offset;
}
