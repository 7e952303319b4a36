// The spring that feeds an offset into the scroll view on its object over several frames, as if it were dragged.
#pragma once

#include "ui/scroll/scroll_view.h"

class SpringScroll final : public Component {
public:
    static constexpr float SCROLL_STRENGTH = 13;

    // Adds the spring when the object has none. A running spring drops what is left of its way. It moves only for
    // a side that has a controller.
    static Ref<SpringScroll> Begin(Ref<GameObject> go, Vector3 offset, float strength, V7UIScrollView::SideEffect side);

    // The whole offset, in the view's local units.
    Vector3 target;
    float strength = 10;

private:
    void Start() override;
    void Update() override;
    void SpringDrag_OnRoll();

    Ref<V7UIScrollView> mScroll;
    // How much of the offset has been covered.
    Vector3 mLastPos;
    bool mHasController = false;
};
