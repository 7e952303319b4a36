#include "ui/scroll/scroll_endless.h"

#include "foundation/log/debug_util.h"
#include "ui/scroll/scroll_surface.h"
#include "ui/scroll/spring_scroll.h"
#include "ui/w4ui_tools.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_tools.h"

namespace {

constexpr float CENTERING_TOLERANCE = 0.125f;
// How many spacings a slot must lie beyond the clip area before it is recycled.
constexpr float RECYCLE_MARGIN = 2;

bool IsMarker(Ref<Transform> child) {
    return child->gameObject()->tag() == HIDE_WITHIN_TAG;
}

void SetScrollSurface(Ref<ScrollSurface> slot, bool shown) {
    W4UITools::SetActive(slot->gameObject(), shown);
}

}  // namespace

EnumTable<V7UIScrollEndless::Side> EnumNames(V7UIScrollEndless::Side) {
    using enum V7UIScrollEndless::Side;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"VerticalBottom", VerticalBottom}};
}

REGISTER_TYPE(V7UIScrollEndless, Component, "V7UIScrollEndless") {
    type.Field("side", &V7UIScrollEndless::side)
        .Field("PrefabSurf", &V7UIScrollEndless::PrefabSurf)
        .Field("spacing", &V7UIScrollEndless::spacing)
        .Field("SURFACE_NUM", &V7UIScrollEndless::SURFACE_NUM)
        .Field("PAGING_NUM", &V7UIScrollEndless::PAGING_NUM);
}

void V7UIScrollEndless::ForceAwake() {
    mSegSurf = CeilToInt(ToFloat(spacing) * CENTERING_TOLERANCE);
    SaveBasePosition();
    mScroll = gameObject()->GetComponentInParent<V7UIScrollView>();
    if (!mScroll) return;
    mScroll->ForcePreAwake();
    mBaseSoftness = mScroll->panel()->clipSoftness[axis()] * ToFloat(forward());
    mScroll->onDragScroll = [self = Ref(this)](Vector3 step) {
        if (self) self->OnDragScroll(step);
    };
}

void V7UIScrollEndless::Init() {
    const auto children = transform()->children();
    if (const auto marker = std::ranges::find_if(children, IsMarker); marker != children.end()) {
        mHideWithIn = *marker;
        mBasedOnTe = mHideWithIn->localPosition();
    }
    SaveBasePosition();

    mPagedSlots.clear();
    for (int i = 0; i < SURFACE_NUM; ++i) {
        const Ref<GameObject> slot = UITools::AddChild(gameObject(), PrefabSurf);
        slot->SetName("Scroll-" + std::to_string(i));
        mPagedSlots.push_back(slot->GetComponent<ScrollSurface>());
        PlaceAtStart(i);
        slot->SetActive(false);
    }
}

void V7UIScrollEndless::OnDestroy() {
    onDragingPage = nullptr;
    ClearScriptFunc();
}

Ref<ScrollSurface> V7UIScrollEndless::SlotAt(int index) const {
    return mPagedSlots.at(static_cast<std::size_t>(index));
}

int V7UIScrollEndless::RingIndex(int offset) const {
    return ((pagedCar + offset) % slotCount() + slotCount()) % slotCount();
}

void V7UIScrollEndless::PlaceAtStart(int index) {
    const Ref<ScrollSurface> slot = SlotAt(index);
    Vector3 position(0, 0, slot->transform()->localPosition().z);
    position[axis()] = mBaseSoftness + ToFloat(index * forward()) * ToFloat(spacing);
    slot->transform()->SetLocalPosition(position);
    slot->SetGid(index);
}

void V7UIScrollEndless::SetCapacity(int maxCount) {
    mArrangeCapacity = maxCount;
    if (mPagedSlots.empty()) return;
    PAGING_NUM = maxCount;
    for (int i = 0; i < slotCount(); ++i) {
        const Ref<ScrollSurface> slot = SlotAt(i);
        if (i < maxCount) slot->ResetItem();
        SetScrollSurface(slot, i < maxCount && slot->gid() < maxCount);
    }
    for (const auto& child : transform()->children()) {
        if (IsMarker(child)) child->gameObject()->SetActive(maxCount < slotCount());
    }
}

void V7UIScrollEndless::ResetPosition() {
    if (mPagedSlots.empty()) return;
    mBasedOnDelta = {};
    pagedCar = 0;
    for (int i = 0; i < slotCount(); ++i) PlaceAtStart(i);
    if (mHideWithIn) mHideWithIn->SetLocalPosition(mBasedOnTe);
    if (mScroll) mScroll->InvalidateBounds();
}

void V7UIScrollEndless::RestrainScroll(int index) {
    if (mPagedSlots.empty()) return;
    const int half = slotCount() / 2;
    // In 64 bits: the index and the count come from scripts.
    std::int64_t first = std::max(index, half) - half;
    if (std::int64_t{PAGING_NUM} - index < half) first = std::int64_t{PAGING_NUM} - slotCount();

    Ref<ScrollSurface> wanted = SlotAt(0);
    for (int i = 0; i < slotCount(); ++i) {
        const Ref<ScrollSurface> slot = SlotAt(RingIndex(i));
        SetScrollSurface(slot, true);
        slot->SetGid(ToInt(static_cast<double>(first + i)));
        if (slot->gid() == index) wanted = slot;
    }
    if (!mScroll) return;
    mScroll->InvalidateBounds();
    mScroll->MoveRelative(-wanted->transform()->localPosition());
    mScroll->RestrictWithinBounds(true);
    mBasedOnDelta = {};
}

void V7UIScrollEndless::SetDragScroll(float delta) {
    if (mScroll) mScroll->Scroll(delta);
}

void V7UIScrollEndless::SetDragMomentum(float amount) {
    if (mScroll) mScroll->momentumAmount = amount;
}

void V7UIScrollEndless::OnDragScroll(Vector3 delta) {
    mBasedOnDelta += delta;
    const Ref<Transform> list = transform();
    Ref<Transform> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < list->childCount(); ++i) {
        const Ref<Transform> child = list->GetChild(i);
        if (IsMarker(child) && !W4UITools::GetActive(child->gameObject())) continue;
        child->SetLocalPosition(child->localPosition() + delta);
        if (const float distance = std::abs(std::ceil(child->localPosition()[axis()])); distance < least) {
            least = distance;
            nearest = child;
        }
    }
    for (const auto& slot : mPagedSlots) slot->SetIsNearest(slot->transform() == nearest);
}

void V7UIScrollEndless::MoveDrag(Vector4 clipRange) {
    if (mCenterOnChild || mPagedSlots.empty() || slotCount() >= PAGING_NUM || spacing == 0) return;
    const float pitch = ToFloat(spacing);
    float& moved = mBasedOnDelta[axis()];
    const int cells = std::abs(moved) > pitch ? ToInt(moved / pitch) : 0;
    if (cells == 0) return;
    moved -= ToFloat(cells) * pitch;

    const float limit = clipRange[2 + axis()] * 0.5f + RECYCLE_MARGIN * pitch;
    const auto ahead = [&](Ref<ScrollSurface> slot) {
        return BasedToPos(slot->transform())[axis()] * ToFloat(forward());
    };
    const Ref<ScrollSurface> first = SlotAt(RingIndex(0));
    const Ref<ScrollSurface> last = SlotAt(RingIndex(-1));
    const bool towardsEnd = cells * forward() < 0;

    // At the far end the ring runs two hidden slots past the last entry.
    if (towardsEnd && ahead(first) < -limit && last->gid() <= PAGING_NUM) {
        Recycle(std::min(std::abs(cells) - 1, PAGING_NUM - last->gid()) + 1, 1);
    } else if (!towardsEnd && ahead(last) > limit && first->gid() > 0) {
        Recycle(std::min(std::abs(cells), first->gid()), -1);
    } else {
        mBasedOnDelta = {};
    }
}

// Moves slots from the start of the ring to its end for a `way` of 1, and from its end to its start for -1.
void V7UIScrollEndless::Recycle(int count, int way) {
    for (int i = 0; i < count; ++i) {
        const Ref<ScrollSurface> slot = SlotAt(RingIndex(way > 0 ? 0 : -1));
        const Ref<ScrollSurface> neighbour = SlotAt(RingIndex(way > 0 ? -1 : 0));
        Vector3 position = neighbour->transform()->localPosition();
        position[axis()] += ToFloat(way * forward()) * ToFloat(spacing);
        slot->transform()->SetLocalPosition(position);
        slot->SetGid(neighbour->gid() + way);
        pagedCar = RingIndex(way);
        SetScrollSurface(slot, way > 0 ? slot->gid() < PAGING_NUM : slot->gid() >= 0);
    }
    if (mScroll) mScroll->InvalidateBounds();
}

void V7UIScrollEndless::SetCenterOnChild(bool on) {
    mCenterOnChild = on;
    if (!mScroll) return;
    mScroll->onDragFinished = nullptr;
    if (!on) return;
    mScroll->onDragFinished = [self = Ref(this)] {
        if (self) self->OnMomentumFinished();
    };
}

void V7UIScrollEndless::SetCenterOnIndex(int item) {
    if (mPagedSlots.empty()) return;
    const bool isSlot = item >= 0 && item < slotCount();
    mCenterOnLastIndex = isSlot ? item : NO_SLOT;
    if (SURFACE_NUM < PAGING_NUM) return FWDebugUtil::Log("No support SetCenterOnIndex");
    if (isSlot && mScroll) SpringToCenter(SlotAt(item));
}

void V7UIScrollEndless::OnMomentumFinished() {
    if (side == Side::VerticalBottom) return;
    const int closest = FindClosestSlot();
    if (closest == NO_SLOT) return;
    mCenterOnLastIndex = closest;
    SpringToCenter(SlotAt(closest));
}

// The search runs from the slot centred last the way it was dragged, and leaves that slot out once it has gone
// further than the tolerance: a short drag is enough to turn the page.
V7UIScrollEndless::Scan V7UIScrollEndless::ChooseScan() const {
    if (mCenterOnLastIndex == NO_SLOT) return {0, forward()};
    const float offset = SlotAt(mCenterOnLastIndex)->transform()->localPosition()[axis()];
    const int step = FloorToInt(offset) >= 1 ? -forward() : forward();
    if (FloorToInt(std::abs(offset)) <= mSegSurf) return {mCenterOnLastIndex, step};
    const int next = mCenterOnLastIndex + step;
    return {step < 0 ? std::max(next, 0) : std::min(next + 1, std::max(PAGING_NUM, 0)) - 1, step};
}

int V7UIScrollEndless::FindClosestSlot() const {
    const auto [start, step] = ChooseScan();
    const int end = std::min(PAGING_NUM, slotCount());
    const bool takesHidden = side == Side::Vertical && step > 0;
    int closest = NO_SLOT;
    int least = std::numeric_limits<int>::max();
    for (int i = step < 0 ? std::min(start, end - 1) : start; i >= 0 && i < end; i += step) {
        const Ref<GameObject> slot = SlotAt(i)->gameObject();
        if (!takesHidden && !W4UITools::GetActive(slot)) continue;
        if (const int distance = FloorToInt(std::abs(slot->transform()->localPosition()[axis()])); distance < least) {
            least = distance;
            closest = i;
        }
    }
    return closest;
}

void V7UIScrollEndless::SpringToCenter(Ref<ScrollSurface> slot) {
    mScroll->SetCurrentMomentum({});
    SpringScroll::Begin(mScroll->gameObject(), -slot->transform()->localPosition() * mScroll->scale,
                        SpringScroll::SCROLL_STRENGTH, mScroll->side);
    if (const auto report = onDragingPage) report(slot->gid());
}
