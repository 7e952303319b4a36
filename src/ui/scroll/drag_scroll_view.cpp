#include "ui/scroll/drag_scroll_view.h"

REGISTER_TYPE(V7UIDragScrollView, Component, "V7UIDragScrollView") {
    type.Field("draggablePanel", &V7UIDragScrollView::draggablePanel);
}

void V7UIDragScrollView::Start() {
    if (!draggablePanel) draggablePanel = gameObject()->GetComponentInParent<V7UIScrollView>();
}

void V7UIDragScrollView::OnPress(bool pressed) {
    if (Forwards()) draggablePanel->Press(pressed);
}

void V7UIDragScrollView::OnDrag(Vector2) {
    if (Forwards()) draggablePanel->Drag();
}

void V7UIDragScrollView::OnScroll(float delta) {
    if (Forwards()) draggablePanel->Scroll(delta);
}
