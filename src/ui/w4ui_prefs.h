// Finding a child by its name or by a path of names, one level per name. Everything gives none for a missing
// root, child or widget.
#pragma once

#include <string_view>

#include "platform/engine/scene.h"

class UILabel;
class UISprite;
class VexilLazyTexture;

class W4UIPrefs {
public:
    static Ref<GameObject> GO_FindCall(Ref<Transform> root, std::string_view path);
    static Ref<GameObject> GO_FindCall_X(Ref<GameObject> root, std::string_view path);
    static Ref<UILabel> FindCall_label(Ref<GameObject> root, std::string_view path);
    static Ref<UISprite> FindCall_sprite(Ref<GameObject> root, std::string_view path);
    static Ref<VexilLazyTexture> FindCall_LazySprite(Ref<GameObject> root, std::string_view path);

    // Any other component of the child.
    template <class T>
    static Ref<T> FindCall(Ref<GameObject> root, std::string_view path) {
        const Ref<GameObject> child = GO_FindCall_X(root, path);
        return child ? child->GetComponent<T>() : Ref<T>();
    }
};
