#include "widgets/controls/ui_control.h"

#include "platform/engine/parts/collider.h"
#include "widgets/events/ui_camera.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

void EnsureTouchArea(Ref<GameObject> object) {
    if (object->GetComponent<Collider>()) return;
    if (const auto widget = object->GetComponent<UIWidget>()) return widget->SetAutoResizeBoxCollider(true);

    // The widgets below have not woken yet, and some do not know their size until they have.
    for (const auto& widget : object->GetComponentsInChildren<UIWidget>()) widget->SettleSize();
    const Bounds bounds = UIMath::CalculateRelativeWidgetBounds(object->transform());
    const auto collider = object->AddComponent<BoxCollider>();
    collider->center = bounds.center();
    collider->size = bounds.size();
}

bool IsPrimaryTouch() {
    const UITouch* touch = UICamera::currentTouch();
    return !touch || touch->id >= -1;
}
