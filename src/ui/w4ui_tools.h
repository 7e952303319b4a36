// Showing, hiding and destroying objects by the widget toolkit's conventions. All ignore a false reference.
#pragma once

#include "platform/engine/scene.h"

class W4UITools {
public:
    // Whether the object is active in the hierarchy.
    static bool GetActive(Ref<GameObject> go) { return go && go->activeInHierarchy(); }
    static void SetActiveSelf(Ref<GameObject> go, bool state);
    // In compatibility mode, activating also switches on children that are all off, down to the first level that
    // has an active one.
    static void SetActive(Ref<GameObject> go, bool state, bool compatibilityMode = true);
    // A transform stands for its object. An object leaves its parent at once and is destroyed later in the frame.
    static void DestroyGameObject(Ref<Object> object);
};
