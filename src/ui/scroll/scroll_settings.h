// The parts of a tabbed scroll area, for the sticker that lays it out and for scripts.
#pragma once

#include "platform/engine/parts/collider.h"

class UIWidget;

class V7SVSettings final : public Component {
public:
    Ref<Transform> TopSticker;
    Ref<UIWidget> TabBarIn;
    // The content, below the scroll view; it carries the controller.
    Ref<Transform> tabGo;
    // The area in which a drag may begin.
    Ref<BoxCollider> dragInst;
};
