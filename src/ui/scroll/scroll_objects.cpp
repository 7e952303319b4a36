#include "ui/scroll/scroll_objects.h"

#include "widgets/ui_tools.h"

namespace {

int ScaledHeight(Ref<Transform> entry) {
    const Bounds box = UIMath::CalculateRelativeWidgetBounds(entry);
    const float scale = entry->localScale().y;
    return CeilToInt(box.max.y * scale - box.min.y * scale);
}

bool SortByName(const Ref<Transform>& a, const Ref<Transform>& b) {
    return a->name() < b->name();
}

}  // namespace

EnumTable<V7UIScrollObjects::Direction> EnumNames(V7UIScrollObjects::Direction) {
    return {{"Down", V7UIScrollObjects::Direction::Down}, {"Up", V7UIScrollObjects::Direction::Up}};
}

REGISTER_TYPE(V7UIScrollObjects, Component, "V7UIScrollObjects") {
    type.Field("sorted", &V7UIScrollObjects::sorted)
        .Field("hideInactive", &V7UIScrollObjects::hideInactive)
        .Field("direction", &V7UIScrollObjects::direction)
        .Field("padding", &V7UIScrollObjects::padding);
}

void V7UIScrollObjects::Init() {
    SaveBasePosition();
    mScroll = gameObject()->GetComponentInParent<V7UIScrollView>();
    if (!mScroll) return;
    mScroll->ForcePreAwake();
    const Ref self(this);
    mScroll->onDragScroll = [self](Vector3 step) {
        if (self) self->OnDragScroll(step);
    };
    mScroll->onDragStarted = [self] {
        if (self) self->OnDragStarted();
    };
    mScroll->onDragFinished = [self] {
        if (self) self->OnDragFinished();
    };
}

void V7UIScrollObjects::OnDestroy() {
    onDragWithinBounds = onDragWhenStarted = onDragWhenFinished = onDragAfterRecycle = nullptr;
    ClearScriptFunc();
}

const std::vector<Ref<Transform>>& V7UIScrollObjects::children() {
    if (!mChildren.empty()) return mChildren;
    for (const auto& child : transform()->children()) {
        const Ref<GameObject> entry = child->gameObject();
        if (entry->tag() != HIDE_WITHIN_TAG && (!hideInactive || entry->activeInHierarchy()))
            mChildren.push_back(child);
    }
    if (sorted) std::ranges::stable_sort(mChildren, SortByName);
    return mChildren;
}

void V7UIScrollObjects::ResetPosition(bool instant) {
    transform()->SetLocalPosition(mBasedOnPos);
    if (instant) RestrictAfterJump();
}

void V7UIScrollObjects::RestrainScroll(int index) {
    mChildren.clear();
    if (index < 0 || index >= std::ssize(children())) return;
    transform()->SetLocalPosition(mBasedOnPos - mChildren[static_cast<std::size_t>(index)]->localPosition());
    RestrictAfterJump();
}

void V7UIScrollObjects::RestrictAfterJump() {
    if (!mScroll) return;
    mScroll->InvalidateBounds();
    mScroll->RestrictWithinBounds(true);
}

void V7UIScrollObjects::RepositionNow() {
    mChildren.clear();
    RepositionVariableSize(children(), padding, direction);
}

void V7UIScrollObjects::RepositionVariableSize(std::span<const Ref<Transform>> entries, int spacing,
                                               Direction direction) {
    if (entries.empty()) return;
    const float start = std::ceil(entries.front()->localPosition().y);
    const float sign = direction == Direction::Up ? 1 : -1;
    float stacked = 0;
    for (const auto& entry : entries) {
        Vector3 position = entry->localPosition();
        // Every entry but the first sits one spacing lower, whichever way they stack.
        position.y = start + sign * stacked - (entry == entries.front() ? 0 : ToFloat(spacing));
        entry->SetLocalPosition(position);
        stacked += 2 * ToFloat(spacing) + ToFloat(ScaledHeight(entry));
    }
}

void V7UIScrollObjects::SetDragSvGap(float gap) {
    if (mScroll) mScroll->momentumAmount = gap;
}

void V7UIScrollObjects::OnDragScroll(Vector3 delta) {
    transform()->SetLocalPosition(transform()->localPosition() + delta);
    if (const auto report = onDragWithinBounds) report();
}

void V7UIScrollObjects::OnDragStarted() {
    if (mChildren.empty()) return;
    if (const auto report = onDragWhenStarted) report();
    RestrictAfterJump();
}

void V7UIScrollObjects::OnDragFinished() {
    if (const auto report = onDragWhenFinished) report();
}
