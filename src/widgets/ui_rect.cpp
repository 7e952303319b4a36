#include "widgets/ui_rect.h"

#include "widgets/ui_panel.h"
#include "widgets/ui_widget.h"

float UIRect::finalAlpha() const {
    float product = 1;
    for (const UIRect* rect = this; rect; rect = rect->mParentRect.get()) product *= rect->alpha();
    return product;
}

void UIRect::InheritAlphaFrom(Ref<Transform> start) {
    const Ref<UIPanel> panel = UIPanel::Find(start);
    mParentRect = {};
    for (auto above = start; above && !mParentRect; above = above->parent()) {
        // On one object the panel fades the widget, so the widget is the nearer of the two.
        mParentRect = above->GetComponent<UIWidget>();
        if (!mParentRect && panel && panel->transform() == above) mParentRect = panel;
    }
}
