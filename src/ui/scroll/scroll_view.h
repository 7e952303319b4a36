// The scroll view turns presses, drags, momentum and the wheel into movement, and keeps the content inside its
// panel's clip area. It moves nothing itself: it reports steps of whole units to one content controller.
#pragma once

#include <functional>

#include "platform/engine/scene.h"
#include "ui/input/drag_plane.h"

class UIPanel;
class V7UIScrollEndless;
class V7UIScrollObjects;

// The tag of a child of the content that is no entry.
inline constexpr std::string_view HIDE_WITHIN_TAG = "HideWithIn";

class V7UIScrollView final : public Component {
public:
    // ScrollUpDown drives a V7UIScrollObjects and ScrollLoop a V7UIScrollEndless; the others have no controller.
    enum class SideEffect : int { None, ScrollUpDown, ScrollLoop, ScrollTile };
    // Only MomentumAndSpring lets the content leave its bounds and spring back; momentum runs under each.
    enum class DragEffect : int { None, Momentum, MomentumAndSpring };

    // Finds the panel and the controller. Until a controller has called it the view ignores input.
    void ForcePreAwake();

    // For the touch that the UI camera is dispatching.
    void Press(bool pressed);
    void Drag();
    // A wheel impulse.
    void Scroll(float delta);

    // Adds a local offset and reports what has grown to whole units, rounded down. True when the cached bounds
    // are stale afterwards.
    bool MoveRelative(Vector3 relative);
    void MoveAbsolute(Vector3 absolute);
    // Brings the content back, at once or by the spring. True when it was out of bounds.
    bool RestrictWithinBounds(bool instant);
    // The offset that would bring the content back; zero without a panel.
    Vector3 ConstrainOffset();
    // Makes the controller take its present position as its base position.
    void SaveBasePosition();
    // Lets an endless list recycle its slots.
    void SpringDrag();

    Ref<UIPanel> panel() const { return mPanel; }
    // Of all the widgets below the view, in its space; measured again only when stale.
    const Bounds& bounds();
    void InvalidateBounds() { mCalculatedBounds = false; }
    // False when `disableDragIfFits` is set and the content fits.
    bool shouldMove();
    bool shouldMoveHorizontally() { return Overflows(0); }
    bool shouldMoveVertically() { return Overflows(1); }
    Vector3 currentMomentum() const { return mMomentum; }
    void SetCurrentMomentum(Vector3 momentum);

    SideEffect side = SideEffect::ScrollUpDown;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // The drag begins where it was recognised. Without it no drag is reported as started or finished.
    bool smoothDragStart = true;
    // Per-axis factor on drags, the wheel and springs.
    Vector3 scale{1};
    // 0 switches the wheel off.
    float scrollWheelFactor = 0;
    float momentumAmount = 35;
    // Halves the drag while the content is out of bounds.
    bool iOSDragEmulation = true;

    std::function<void(Vector3 step)> onDragScroll;
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;

private:
    void LateUpdate() override;
    bool AcceptsInput() const;
    bool HasController() const;
    bool Restricts() const;
    bool Overflows(int axis);
    void StopMomentum();

    Ref<UIPanel> mPanel;
    Ref<V7UIScrollObjects> mTarget;
    Ref<V7UIScrollEndless> mPaging;

    Bounds mBounds;
    bool mCalculatedBounds = false;
    // Movement that has not been reported yet.
    Vector3 mBasedOnDelta;

    DragPlane mPlane;
    Vector2 mDragStartOffset;
    bool mPressed = false;
    bool mDragStarted = false;
    bool mShouldMove = false;
    // In world space.
    Vector3 mMomentum;
    float mScroll = 0;
};

EnumTable<V7UIScrollView::SideEffect> EnumNames(V7UIScrollView::SideEffect);
EnumTable<V7UIScrollView::DragEffect> EnumNames(V7UIScrollView::DragEffect);
