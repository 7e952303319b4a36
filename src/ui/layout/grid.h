// Lays its active children out in cells, once when it starts and once per request.
#pragma once

#include <span>
#include <vector>

#include "widgets/ui_widget.h"

class V7UIGrid final : public Component {
public:
    // Row by row, column by column, or each child to the cell nearest to it.
    enum class Arrangement : int { Horizontal, Vertical, CellSnap };

    // True lays out in the next frame.
    void SetRepositionNow(bool now) {
        if (now) SetEnabled(true);
    }
    void Reposition() { ResetPosition(GetChildList()); }

    // The active children.
    std::vector<Ref<Transform>> GetChildList() const;
    // None, and -1, for what is not in that list.
    Ref<Transform> GetChild(int index) const;
    int GetIndex(Ref<Transform> child) const;
    void AddChild(Ref<Transform> child);
    // Closes the child's gap; the child itself is neither moved nor detached. False when it is not in the list.
    bool RemoveChild(Ref<Transform> child);

    Arrangement arrangement = Arrangement::Horizontal;
    // The point of the block of cell centres that lies at the grid's origin.
    UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
    // 0 or less never breaks the line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;

private:
    void Start() override { RepositionOnce(); }
    void Update() override { RepositionOnce(); }
    void RepositionOnce();
    void ResetPosition(std::span<const Ref<Transform>> list);
    // The cell's position, counted from the first cell.
    Vector2 CellAt(int alongLine, int line) const;
    void ShiftToPivot(Vector2 lastCell);
};

EnumTable<V7UIGrid::Arrangement> EnumNames(V7UIGrid::Arrangement);
