// Hands the presses, drags and wheel turns on its object's collider to a scroll view.
#pragma once

#include "ui/scroll/scroll_view.h"
#include "widgets/events/ui_event_handler.h"

class V7UIDragScrollView final : public Component, public UIEventHandler {
public:
    // The nearest view among the parents, unless the template names one.
    Ref<V7UIScrollView> draggablePanel;

private:
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;
    bool Forwards() const { return isActiveAndEnabled() && draggablePanel; }
};
