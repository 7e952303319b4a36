// The content of a ScrollUpDown view: an object that moves by the view's steps, whose children are the entries.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "ui/script_functions.h"
#include "ui/scroll/scroll_view.h"

class V7UIScrollObjects final : public Component, public ScriptFunctions {
public:
    enum class Direction : int { Down, Up };

    // Takes the present position as the base position and binds to the view among the parents.
    void Init();
    Ref<V7UIScrollView> scrollView() const { return mScroll; }
    void SaveBasePosition() { mBasedOnPos = transform()->localPosition(); }

    // Cached: entries that come or go are seen after RestrainScroll or RepositionNow.
    const std::vector<Ref<Transform>>& children();
    // Back to the base position; with `instant`, then into the view's bounds.
    void ResetPosition(bool instant);
    // Brings the entry to the base position, as far as the bounds allow.
    void RestrainScroll(int index);
    void RepositionNow();
    // Stacks entries of different heights along y, from where the first one is.
    static void RepositionVariableSize(std::span<const Ref<Transform>> entries, int spacing, Direction direction);
    // Sets the view's momentum amount.
    void SetDragSvGap(float gap);

    // By name.
    bool sorted = false;
    bool hideInactive = true;
    Direction direction = Direction::Down;
    int padding = 0;

    // After every step.
    std::function<void()> onDragWithinBounds;
    // Only for a list with entries.
    std::function<void()> onDragWhenStarted;
    std::function<void()> onDragWhenFinished;
    // Scripts may set it, but this list never recycles.
    std::function<void()> onDragAfterRecycle;

private:
    void OnDestroy() override;
    void OnDragScroll(Vector3 delta);
    void OnDragStarted();
    void OnDragFinished();
    void RestrictAfterJump();

    std::vector<Ref<Transform>> mChildren;
    Ref<V7UIScrollView> mScroll;
    Vector3 mBasedOnPos;
};

EnumTable<V7UIScrollObjects::Direction> EnumNames(V7UIScrollObjects::Direction);
