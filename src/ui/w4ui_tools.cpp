/*
 * Switches objects on and off, along with their children where wanted, and takes objects out of
 * the scene.
 */
#include "ui/w4ui_tools.h"

namespace {

void Activate(Ref<Transform> node) {
    node->gameObject()->SetActive(true);
    // One active child is enough to leave all the children as they are; only when all are off is
    // each switched on in turn.
    for (int i = 0; i < node->childCount(); ++i) {
        if (node->GetChild(i)->gameObject()->activeSelf()) return;
    }
    for (const auto& child : node->children()) {
        if (child) Activate(child);
    }
}

}  // namespace

void W4UITools::SetActiveSelf(Ref<GameObject> go, bool state) {
    if (go) go->SetActive(state);
}

void W4UITools::SetActive(Ref<GameObject> go, bool state, bool compatibilityMode) {
    if (!go) return;
    if (state && compatibilityMode) return Activate(go->transform());
    go->SetActive(state);
}

void W4UITools::DestroyGameObject(Ref<Object> object) {
    // The object is destroyed in place of its transform; any other component goes alone.
    if (const auto node = object.As<Transform>()) object = node->gameObject();
    if (const auto go = object.As<GameObject>()) go->transform()->SetParent({});
    Destroy(object);
}
