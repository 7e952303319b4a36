// Placing the pooled effects of a bubble.
#pragma once

#include "board/widget/bubble_widget.h"

// Makes an effect on the widget's effect board at a world point. Nothing when its template is missing.
template <class Effect>
Ref<Effect> SpawnEffect(const BubbleWidget& widget, const char* label, Vector3 position) {
    const Ref<Effect> effect = Effect::Create(widget.mEffectBoard);
    if (!effect) return {};
    if (label) effect->SetName(label);
    effect->transform()->SetPosition(position);
    return effect;
}

template <class Effect>
Ref<Effect> SpawnEffect(const BubbleWidget& widget, const char* label) {
    return SpawnEffect<Effect>(widget, label, widget.transform()->position());
}

// The same at the scene root, in world units, where it stays when the board moves.
template <class Effect>
Ref<Effect> SpawnDetachedEffect(const BubbleWidget& widget, const char* label = nullptr) {
    const Ref<Effect> effect = SpawnEffect<Effect>(widget, label);
    if (!effect) return {};
    effect->transform()->SetParent(nullptr);
    effect->transform()->SetLocalScale(Vector3(1));
    return effect;
}
