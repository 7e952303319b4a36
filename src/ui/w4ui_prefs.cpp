/*
 * Looks up a child by path; the typed lookups go through the FindCall template, which finds the
 * object with GO_FindCall_X and then asks it for the component.
 */
#include "ui/w4ui_prefs.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/text/ui_label.h"

Ref<GameObject> W4UIPrefs::GO_FindCall(Ref<Transform> root, std::string_view path) {
    const Ref<Transform> child = root ? root->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

Ref<GameObject> W4UIPrefs::GO_FindCall_X(Ref<GameObject> root, std::string_view path) {
    return root ? GO_FindCall(root->transform(), path) : nullptr;
}

// The typed lookups have their bodies here, where the widget headers are included; their own
// header only forward-declares the types.
Ref<UILabel> W4UIPrefs::FindCall_label(Ref<GameObject> root, std::string_view path) {
    return FindCall<UILabel>(root, path);
}

Ref<UISprite> W4UIPrefs::FindCall_sprite(Ref<GameObject> root, std::string_view path) {
    return FindCall<UISprite>(root, path);
}

Ref<VexilLazyTexture> W4UIPrefs::FindCall_LazySprite(Ref<GameObject> root, std::string_view path) {
    return FindCall<VexilLazyTexture>(root, path);
}
