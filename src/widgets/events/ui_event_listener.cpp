#include "widgets/events/ui_event_listener.h"

REGISTER_TYPE(UIEventListener, Component, "UIEventListener") {}

void UIEventListener::Clear() {
    onClick = onDoubleClick = onDragStart = onDragEnd = nullptr;
    onHover = onPress = onSelect = onTooltip = nullptr;
    onDragOver = onDragOut = onDrop = nullptr;
    onDrag = nullptr;
    onScroll = nullptr;
    onKey = nullptr;
}
