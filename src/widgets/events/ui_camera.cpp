#include "widgets/events/ui_camera.h"

#include "platform/engine/parts/collider.h"
#include "platform/engine/system/engine.h"
#include "widgets/events/event_dispatcher.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

REGISTER_TYPE(UICamera, Component, "UICamera") {}

namespace {

// World units; far less than one unit of a user interface, and more than the rounding of its placements.
constexpr float SAME_DISTANCE = 1e-5f;

// In the order in which they are asked: the one that draws last comes first.
std::vector<Ref<UICamera>> gCameras;
EventDispatcher gDispatcher;
std::optional<int> gProcessedFrame;
bool gResetsAtShutdown = false;

struct Candidate {
    Ref<GameObject> object;
    Vector3 point;
    int panelDepth;
    int widgetDepth;
};

// A bare collider, such as a list's drag area, lies behind the widgets below it.
int WidgetDepthOf(const GameObject& object) {
    if (const auto own = object.GetComponent<UIWidget>()) return own->depth();
    std::optional<int> lowest;
    object.ForEachInHierarchy(false, [&](const GameObject& each) {
        const auto widget = each.GetComponent<UIWidget>();
        if (widget && (!lowest || widget->depth() < *lowest)) lowest = widget->depth();
    });
    return lowest.value_or(0);
}

bool IsInFront(const Candidate& a, const Candidate& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
    if (std::abs(a.point.z - b.point.z) > SAME_DISTANCE) return a.point.z < b.point.z;
    if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
    if (a.object->transform()->IsChildOf(b.object->transform())) return true;
    if (b.object->transform()->IsChildOf(a.object->transform())) return false;
    return a.object->GetInstanceID() > b.object->GetInstanceID();
}

std::optional<UICamera::Hit> RaycastThrough(Ref<Camera> camera, Vector2 screenPoint) {
    static std::vector<Collider::Hit> hits;
    Collider::HitsAt(*camera, screenPoint, hits);
    std::optional<Candidate> best;
    for (const Collider::Hit& hit : hits) {
        const Ref<GameObject> object = hit.collider->gameObject();
        const auto panel = object->GetComponentInParent<UIPanel>();
        if (panel && !panel->IsVisible(hit.point)) continue;
        const Candidate candidate{object, hit.point, panel ? panel->depth() : 0, WidgetDepthOf(*object)};
        if (!best || IsInFront(candidate, *best)) best = candidate;
    }
    if (!best) return {};
    return UICamera::Hit{best->object, camera, best->point};
}

}  // namespace

std::optional<UICamera::Hit> UICamera::Raycast(Vector2 screenPoint) {
    for (const Ref<UICamera>& each : gCameras) {
        const Ref<Camera> camera = each->cachedCamera();
        if (!camera || !camera->enabled()) continue;
        if (auto hit = RaycastThrough(camera, screenPoint)) return hit;
    }
    return {};
}

UITouch* UICamera::currentTouch() {
    return gDispatcher.currentTouch;
}

int UICamera::currentTouchID() {
    return currentTouch() ? currentTouch()->id : NO_TOUCH;
}

Ref<Camera> UICamera::currentCamera() {
    return currentTouch() ? currentTouch()->pressedCam : nullptr;
}

Vector3 UICamera::lastWorldPosition() {
    return gDispatcher.lastWorldPosition;
}

Ref<GameObject> UICamera::hoveredObject() {
    return gDispatcher.hovered;
}

Ref<GameObject> UICamera::selectedObject() {
    return gCameras.empty() ? nullptr : gDispatcher.selected;
}

int UICamera::pressCount() {
    return gDispatcher.pressCount;
}

void UICamera::OnEnable() {
    gCameras.emplace_back(this);
    std::ranges::stable_sort(gCameras, std::greater(), [](const Ref<UICamera>& each) {
        const Ref<Camera> camera = each->cachedCamera();
        return camera ? camera->depth : 0;
    });
    if (std::exchange(gResetsAtShutdown, true)) return;
    Engine::Get().AtShutdown([] {
        gDispatcher = {};
        gProcessedFrame.reset();
        gResetsAtShutdown = false;
    });
}

void UICamera::OnDisable() {
    std::erase(gCameras, Ref(this));
}

void UICamera::OnInput() {
    const int frame = Time::frameCount();
    const std::optional<int> last = std::exchange(gProcessedFrame, frame);
    if (last == frame) return;
    // Releases were missed while no camera was enabled.
    if (last != frame - 1) gDispatcher.CancelPresses();
    gDispatcher.ProcessFrame();
}

void UICamera::OnApplicationFocus(bool focused) {
    if (!focused) gDispatcher.CancelPresses();
}
