/*
 * Places the active children of a transform in cells by writing their local positions. Start,
 * Update and AddChild take the current child list, and RemoveChild a list without the one child;
 * both go through ResetPosition, which places the cells and then shifts the whole block to the
 * pivot. No layout is stored, so the order of the children decides who gets which cell.
 */
#include "ui/layout/grid.h"

#include "ui/scroll/spring_scroll.h"

namespace {

float Snap(float value, float cell) {
    // Halves go to the even multiple: with cells of 200, 300 snaps to 400 but 100 to 0. A cell
    // size of 0 or less leaves the value alone and avoids the division.
    return cell > 0 ? std::nearbyint(value / cell) * cell : value;
}

}  // namespace

EnumTable<V7UIGrid::Arrangement> EnumNames(V7UIGrid::Arrangement) {
    using enum V7UIGrid::Arrangement;
    return {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"CellSnap", CellSnap}};
}

REGISTER_TYPE(V7UIGrid, Component, "V7UIGrid") {
    type.Field("arrangement", &V7UIGrid::arrangement)
        .Field("pivot", &V7UIGrid::pivot)
        .Field("maxPerLine", &V7UIGrid::maxPerLine)
        .Field("cellWidth", &V7UIGrid::cellWidth)
        .Field("cellHeight", &V7UIGrid::cellHeight);
}

std::vector<Ref<Transform>> V7UIGrid::GetChildList() const {
    auto list = transform()->children();
    std::erase_if(list, [](const auto& child) { return !child->gameObject()->activeInHierarchy(); });
    return list;
}

Ref<Transform> V7UIGrid::GetChild(int index) const {
    const auto list = GetChildList();
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : nullptr;
}

int V7UIGrid::GetIndex(Ref<Transform> child) const {
    const auto list = GetChildList();
    const auto found = std::ranges::find(list, child);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void V7UIGrid::AddChild(Ref<Transform> child) {
    if (!child) return;
    child->SetParent(transform());
    Reposition();
}

bool V7UIGrid::RemoveChild(Ref<Transform> child) {
    auto list = GetChildList();
    if (std::erase(list, child) == 0) return false;
    ResetPosition(list);
    return true;
}

void V7UIGrid::RepositionOnce() {
    Reposition();
    // Stops Update after one layout; SetRepositionNow enables it again.
    SetEnabled(false);
}

Vector2 V7UIGrid::CellAt(int alongLine, int line) const {
    const Vector2 cell = arrangement == Arrangement::Horizontal ? Vector2(alongLine, line) : Vector2(line, alongLine);
    return cell * Vector2(cellWidth, -cellHeight);
}

void V7UIGrid::ResetPosition(std::span<const Ref<Transform>> list) {
    const int count = static_cast<int>(list.size());
    const int perLine = std::max(maxPerLine > 0 ? std::min(maxPerLine, count) : count, 1);
    for (int index = 0; const auto& child : list) {
        const Vector3 now = child->localPosition();
        const Vector2 cell = arrangement == Arrangement::CellSnap
                                 ? Vector2(Snap(now.x, cellWidth), Snap(now.y, cellHeight))
                                 : CellAt(index % perLine, index / perLine);
        child->SetLocalPosition({cell, now.z});
        ++index;
    }
    // Takes the far corner of the block, even if the last line is not full: 5 children, 3 per
    // line, give (400, -200), and a pivot share of (0.5, 0.5) then shifts by (200, -100).
    if (pivot != UIWidget::Pivot::TopLeft) ShiftToPivot(CellAt(perLine - 1, std::max(count - 1, 0) / perLine));
}

// Shifts every child, also those that were not laid out.
void V7UIGrid::ShiftToPivot(Vector2 lastCell) {
    const Vector2 share = UIWidget::GetPivotOffset(pivot);
    const Vector3 shift(lastCell.x * share.x, lastCell.y * (1 - share.y), 0);
    for (const auto& child : transform()->children()) {
        if (const auto spring = child->GetComponent<SpringScroll>()) {
            spring->target -= shift;
        } else {
            child->SetLocalPosition(child->localPosition() - shift);
        }
    }
}
