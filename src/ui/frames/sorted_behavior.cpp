/*
 * Keeps the render queue of a set of materials in step with a widget's draw call, or at a fixed
 * number. Start settles the widget and gathers the materials once, so renderers added later are
 * not picked up. After that either Update or LateUpdate, as the flag says, calls Apply, which
 * touches the materials only when the queue has changed.
 */
#include "ui/frames/sorted_behavior.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_texture.h"

namespace {

// The kinds are searched one after another, so a sprite further up wins over a nearer texture.
Ref<UIWidget> FindWidgetInParents(Ref<GameObject> go) {
    if (const auto sprite = go->GetComponentInParent<UISprite>()) return sprite;
    if (const auto texture = go->GetComponentInParent<UITexture>()) return texture;
    return go->GetComponentInParent<VexilLazyTexture>();
}

std::vector<Ref<Renderer>> LeafRenderers(Ref<GameObject> root) {
    std::vector<Ref<Renderer>> renderers;
    root->ForEachInHierarchy(true, [&](const GameObject& object) {
        // The root is left out because Start adds its renderer separately; an object with children
        // is no leaf, even if it has a renderer.
        if (root == &object || object.transform()->childCount() > 0) return;
        if (const auto renderer = object.GetComponent<Renderer>()) renderers.push_back(renderer);
    });
    return renderers;
}

}  // namespace

REGISTER_TYPE(SortedBehavior, Component, "SortedBehavior") {
    type.Field("widgetInFrontOrder", &SortedBehavior::widgetInFrontOrder)
        .Field("adjust", &SortedBehavior::adjust)
        .Field("adjustWhenLateUpdate", &SortedBehavior::adjustWhenLateUpdate)
        .Field("fixedRQ", &SortedBehavior::fixedRQ)
        .Field("particleLayer", &SortedBehavior::particleLayer)
        .Field("includedChildren", &SortedBehavior::includedChildren)
        .Field("includeInactive", &SortedBehavior::includeInactive);
}

void SortedBehavior::SetWidget(Ref<GameObject> go, Ref<UIWidget> widget) {
    for (const auto& sorted : go->GetComponentsInChildren<SortedBehavior>(true)) sorted->widgetInFrontOrder = widget;
}

void SortedBehavior::Start() {
    if (!widgetInFrontOrder) widgetInFrontOrder = FindWidgetInParents(gameObject());
    // The object's own material is shared, so its queue holds for every other user too.
    if (const auto own = GetComponent<Renderer>()) mRenderMaterials.push_back(own->sharedMaterial());
    for (const auto& child : ChildRenderers()) mRenderMaterials.push_back(child->material());
}

std::vector<Ref<Renderer>> SortedBehavior::ChildRenderers() const {
    if (!includedChildren) return {};
    switch (particleLayer) {
        case ParticleLayer::All: return gameObject()->GetComponentsInChildren<Renderer>(includeInactive);
        case ParticleLayer::FirstChild:
            if (transform()->childCount() == 0) return {};
            return transform()->GetChild(0)->gameObject()->GetComponentsInChildren<Renderer>(includeInactive);
        case ParticleLayer::Leaves: return LeafRenderers(gameObject());
    }
    // Reached when particleLayer holds a number that is none of the enumerators.
    return {};
}

void SortedBehavior::Update() {
    if (!adjustWhenLateUpdate) Apply();
}

void SortedBehavior::LateUpdate() {
    if (adjustWhenLateUpdate) Apply();
}

void SortedBehavior::Apply() {
    const UIDrawCall* call = widgetInFrontOrder ? widgetInFrontOrder->drawCall() : nullptr;
    // A widget may have no draw call yet. The materials and m_rq then stay as they are, and the
    // next frame tries again.
    if (fixedRQ == 0 && !call) return;
    // A draw call at queue 3005 with adjust -1 gives 3004, just before the widget. A fixedRQ of
    // 3100 gives 3100 whatever the widget does.
    const int queue = fixedRQ != 0 ? fixedRQ : call->renderQueue() + adjust;
    if (std::exchange(m_rq, queue) == queue) return;
    for (const auto& material : mRenderMaterials) {
        if (material) material->renderQueue = queue;
    }
}
