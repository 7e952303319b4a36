// The content of a ScrollLoop view: a ring of a few slots that shows a list of any length, by moving the slots that
// leave on one side to the other. With a slot for every entry it can instead centre on one, as a paged carousel.
#pragma once

#include <functional>
#include <vector>

#include "ui/script_functions.h"
#include "ui/scroll/scroll_view.h"

class ScrollSurface;

class V7UIScrollEndless final : public Component, public ScriptFunctions {
public:
    // Entries follow one another to the right, downwards, or upwards.
    enum class Side : std::uint8_t { Horizontal, Vertical, VerticalBottom };

    // Binds to the view among the parents.
    void ForceAwake();
    // Makes the slots, hidden, with slot i showing entry i.
    void Init();
    Ref<V7UIScrollView> scrollView() const { return mScroll; }
    void SaveBasePosition() { mBasedOnPos = transform()->localPosition(); }
    const std::vector<Ref<ScrollSurface>>& GetTab() const { return mPagedSlots; }

    // Sets the number of entries, and has the slots that show one filled again.
    void SetCapacity(int maxCount);
    int Capa() const { return mArrangeCapacity; }
    bool disableDragIfNoPaged() const { return PAGING_NUM <= 0; }

    // Slot i back at its first place, showing entry i.
    void ResetPosition();
    // Shows the entries around this one, and brings it to the origin as far as the bounds allow.
    void RestrainScroll(int index);
    // A wheel impulse.
    void SetDragScroll(float delta);
    void SetDragMomentum(float amount);
    // Recycles the slots that have left the clip area, of which only the size counts.
    void MoveDrag(Vector4 clipRange);

    // While on, a released drag springs the nearest slot to the centre and reports its page.
    bool centerOnChild() const { return mCenterOnChild; }
    void SetCenterOnChild(bool on);
    // Springs that slot to the centre and reports its page.
    void SetCenterOnIndex(int item);
    // How far the centred slot may be dragged before the page turns.
    int GapOnSurf() const { return mSegSurf; }
    void SetGapOnSurf(int gap) { mSegSurf = gap; }

    Side side = Side::Horizontal;
    // The slot template, with a ScrollSurface on its root.
    Hold<GameObject> PrefabSurf;
    int spacing = 210;
    int SURFACE_NUM = 0;
    int PAGING_NUM = 5;

    std::function<void(int page)> onDragingPage;

private:
    static constexpr int NO_SLOT = -1;

    struct Scan {
        int start;
        int step;
    };

    void OnDestroy() override;
    void OnDragScroll(Vector3 delta);
    void OnMomentumFinished();

    int slotCount() const { return static_cast<int>(mPagedSlots.size()); }
    int axis() const { return side == Side::Horizontal ? 0 : 1; }
    // The sign, on the axis, of the way in which the entries rise.
    int forward() const { return side == Side::Vertical ? -1 : 1; }
    Ref<ScrollSurface> SlotAt(int index) const;
    // Counted round the ring from the slot with the lowest entry; may be negative.
    int RingIndex(int offset) const;
    Vector3 BasedToPos(Ref<Transform> slot) const { return mBasedOnPos + slot->localPosition(); }
    void PlaceAtStart(int index);
    void Recycle(int count, int way);
    Scan ChooseScan() const;
    int FindClosestSlot() const;
    void SpringToCenter(Ref<ScrollSurface> slot);

    Ref<V7UIScrollView> mScroll;
    std::vector<Ref<ScrollSurface>> mPagedSlots;
    // The slot that shows the lowest entry.
    int pagedCar = 0;
    int mArrangeCapacity = 0;
    // The movement since the last recycling.
    Vector3 mBasedOnDelta;
    Vector3 mBasedOnPos;
    // Where slot 0 starts on the axis.
    float mBaseSoftness = 2;

    // Shown only while there are fewer entries than slots.
    Ref<Transform> mHideWithIn;
    Vector3 mBasedOnTe;

    bool mCenterOnChild = false;
    int mCenterOnLastIndex = NO_SLOT;
    int mSegSurf = 70;
};

EnumTable<V7UIScrollEndless::Side> EnumNames(V7UIScrollEndless::Side);
