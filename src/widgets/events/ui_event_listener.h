// Hands the events of its object to callbacks. It has no fields.
#pragma once

#include <functional>

#include "widgets/events/ui_event_handler.h"

class UIEventListener : public Component, public UIEventHandler {
public:
    template <class... Arguments>
    using Delegate = std::function<void(Ref<GameObject>, Arguments...)>;

    // The object's listener, added when it has none.
    static Ref<UIEventListener> Get(Ref<GameObject> object) { return object->GetOrAddComponent<UIEventListener>(); }

    // Drops every callback.
    void Clear();

    Delegate<> onClick, onDoubleClick, onDragStart, onDragEnd;
    Delegate<bool> onHover, onPress, onSelect, onTooltip;
    Delegate<Vector2> onDrag;
    Delegate<Ref<GameObject>> onDragOver, onDragOut, onDrop;
    Delegate<float> onScroll;
    Delegate<KeyCode> onKey;

private:
    // Takes a copy, since a callback may replace itself.
    template <class Callback, class... Arguments>
    void Call(Callback callback, Arguments... arguments) {
        if (callback) callback(gameObject(), arguments...);
    }

    void OnHover(bool isOver) override { Call(onHover, isOver); }
    void OnPress(bool isPressed) override { Call(onPress, isPressed); }
    void OnSelect(bool selected) override { Call(onSelect, selected); }
    void OnClick() override { Call(onClick); }
    void OnDoubleClick() override { Call(onDoubleClick); }
    void OnDragStart() override { Call(onDragStart); }
    void OnDrag(Vector2 delta) override { Call(onDrag, delta); }
    void OnDragEnd() override { Call(onDragEnd); }
    void OnDragOver(Ref<GameObject> dragged) override { Call(onDragOver, dragged); }
    void OnDragOut(Ref<GameObject> dragged) override { Call(onDragOut, dragged); }
    void OnDrop(Ref<GameObject> dragged) override { Call(onDrop, dragged); }
    void OnScroll(float delta) override { Call(onScroll, delta); }
    void OnKey(KeyCode key) override { Call(onKey, key); }
    void OnTooltip(bool show) override { Call(onTooltip, show); }
};
