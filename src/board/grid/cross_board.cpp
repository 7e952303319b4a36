/*
 * Fills and empties the three layers and keeps the lists of acting bubbles in step with them. A
 * level's records enter through Create, which lists the widget, adds its fillers and recycles
 * whatever held the cell. Widgets that already exist enter through the Set family and Adopt, which
 * write the cell and leave the lists alone. Init has to run first: until then the layers have no
 * width, and MakeRoom refuses every cell.
 */
#include "board/grid/cross_board.h"

#include "foundation/log/debug_util.h"

namespace {

constexpr int FIRST_HEIGHT = 100;
constexpr int GROWTH = 50;

void NameAfterCell(Ref<BubbleWidget> bubble) {
    bubble->SetName("bubble" + bubble->GetIsPoint().ToString());
}

// Gives the widget a fresh record but keeps its cell and depth. The lists are not touched, so the
// bubble stays listed under its former type until the caller removes it.
void Rebind(Ref<BubbleWidget> bubble, int color, int type) {
    const auto [x, y] = bubble->GetIsPoint();
    bubble->SetData(BubbleData::Share({x, y, color, type}), BubbleState::Idle, bubble->mDepthOffset);
}

// Needs at least one colour; Create deals with an empty set before it calls this.
int DrawColor(std::span<const int> colors) {
    return colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
}

}  // namespace

void CrossBoard::Init() {
    // Has to come before the layers are replaced, since the widgets are found through them.
    RecycleLayers();
    grid = gridCover = gridCreator = BubbleGrid(BubblesFooter::coordinate.width(), FIRST_HEIGHT);
    mBoardLastCols = 0;
    mLoggedFaults.clear();
    for (BubbleList* list : {&mGhostBubbles, &mCloudBubbles, &mSpikeBubbles, &mRotaryWheels, &mWaterBombBubbles,
                             &mCopyBubbles, &mBossAIBubbles})
        list->Clear();
}

void CrossBoard::ClearRecycleBubble() {
    // In the other order the loop below would destroy the pooled widgets along with the rest.
    RecycleLayers();
    for (const auto& child : drawBoard->transform()->children()) W4UI2DParent::DestroyGameObject(child->gameObject());
}

void CrossBoard::RecycleLayers() {
    for (BubbleGrid* layer : {&grid, &gridCover, &gridCreator}) {
        // With the full height as the last row, Scan does not stop at an empty row, so widgets
        // below a gap are reached too.
        layer->Scan(0, layer->height(), [layer](Ref<BubbleWidget> bubble, BlockPoint cell) {
            layer->Put(cell, nullptr);
            GreenRecycle(bubble->gameObject());
        });
    }
    // A displaced ghost is in no layer any more, so the scan above cannot find it.
    if (const auto ghost = std::exchange(mRemainGhostBubble, nullptr)) GreenRecycle(ghost->gameObject());
}

void CrossBoard::LogLevelFault(const std::string& text) {
    if (mLoggedFaults.insert(text).second) FWDebugUtil::LogError("{0}", text);
}

// The cap keeps a wrong row in a level from growing the layers without end. Row 230 takes a fresh
// board from 100 rows through 150 and 200 to 250.
bool CrossBoard::MakeRoom(BlockPoint point) {
    if (point.x < 0 || point.x >= grid.width() || point.y < 0 || point.y > MAX_ROW) {
        LogLevelFault("cell " + point.ToString() + " is outside the board");
        return false;
    }
    while (point.y >= grid.height()) ExtendGrid();
    return true;
}

void CrossBoard::ExtendGrid() {
    // All layers grow together, because the bounds checks ask only for the height of `grid`.
    for (BubbleGrid* layer : {&grid, &gridCover, &gridCreator}) layer->SetHeight(layer->height() + GROWTH);
}

Ref<BubbleWidget> CrossBoard::CreateWidget(const BubbleData::Bubble& record, int depth) {
    const auto bubble = BubbleWidget::Create(drawBoard);
    bubble->SetData(BubbleData::Share(record), BubbleState::Idle, depth);
    bubble->SetReStayPosition();
    bubble->transform()->SetLocalScale(Vector3(BubblesFooter::zoom));
    NameAfterCell(bubble);
    return bubble;
}

Ref<BubbleWidget> CrossBoard::Create(const BubbleData::Bubble& bubble, std::span<const int> color, bool isEvent,
                                     int depth, int highY) {
    // The row is the caller's `highY`; the record's own `y` is not used.
    const BlockPoint cell{bubble.x, highY};
    if (!MakeRoom(cell)) return {};
    NoteFilled(highY);

    const int type = isEvent ? BubbleType::Event : bubble.t;
    int code = bubble.c;
    // Falls back to a fixed colour, since there is nothing to draw from.
    if (code == BubbleColor::Random && color.empty()) {
        LogLevelFault("a bubble of random colour in a level without colours");
        code = BubbleColor::Red;
    } else if (code == BubbleColor::Random) {
        code = DrawColor(color);
    }
    const auto widget = CreateWidget({cell.x, cell.y, code, type}, depth);
    Enlist(widget);
    CreateFillers(widget);
    BubbleGrid& layer = IsCreatorType(type) ? gridCreator : IsCoverType(type) ? gridCover : grid;
    Occupy(layer, cell, widget);
    return widget;
}

// Left in a list, the former widget would go on acting on a cell that is not its own.
void CrossBoard::Occupy(BubbleGrid& layer, BlockPoint cell, Ref<BubbleWidget> widget) {
    if (const auto former = layer.At(cell)) {
        // Unlist leaves wheels and creatures alone, so these two need calls of their own.
        Unlist(former);
        RemoveRotaryWheel(former);
        RemoveBossAI(former);
        GreenRecycle(former->gameObject());
    }
    layer.Put(cell, widget);
}

Ref<BubbleWidget> CrossBoard::CreateFogCover(BlockPoint point, int coverType, int depth) {
    if (!MakeRoom(point)) return {};
    const auto cover = CreateWidget({point.x, point.y, 0, coverType}, depth);
    // Stored directly, without Occupy or NoteFilled: a cover already there is not recycled, and
    // the count of filled rows stays as it is.
    gridCover.Put(point, cover);
    return cover;
}

Ref<BubbleWidget> CrossBoard::BossAIBubble_CreateNormal(BlockPoint point, int color) {
    if (!MakeRoom(point)) return {};
    const auto bubble = CreateWidget({point.x, point.y, color, BubbleType::Normal}, BUBBLE_DEPTH);
    grid.Put(point, bubble);
    return bubble;
}

void CrossBoard::CreateVaryBubble(Ref<BubbleWidget> bubbleItem, int color) {
    Rebind(bubbleItem, color, BubbleType::Normal);
}

void CrossBoard::CreateCopyBubble(Ref<BubbleWidget> bubbleItem) {
    Rebind(bubbleItem, 0, BubbleType::Copy);
}

// Writes the new cell only. The cell that the widget came from still refers to it until the caller
// empties or refills it.
void CrossBoard::Adopt(BubbleGrid& layer, BlockPoint point, Ref<BubbleWidget> bubble) {
    bubble->transform()->SetParent(drawBoard->transform());
    bubble->mBubbleInfo->x = point.x;
    bubble->mBubbleInfo->y = point.y;
    bubble->mBubbleState = BubbleState::Idle;
    NameAfterCell(bubble);
    layer.Put(point, bubble);
}

void CrossBoard::Set(BlockPoint point, Ref<BubbleWidget> bubble) {
    if (!MakeRoom(point)) return;
    // Must be read before the next call overwrites the cell. There is room for one ghost, so
    // SetRemainGhost has to run before another is displaced.
    if (const auto occupant = grid.At(point); occupant && occupant->GetIsGhostDisable()) mRemainGhostBubble = occupant;
    SetRotaryToWheel(point, bubble);
    bubble->SetDepthOffset(BUBBLE_DEPTH);
    bubble->SetReStayPosition();
}

void CrossBoard::SetCover(BlockPoint point, Ref<BubbleWidget> bubble) {
    if (!MakeRoom(point)) return;
    SetRotaryCoverToWheel(point, bubble);
    bubble->SetReStayPosition();
}

void CrossBoard::SetRotaryToWheel(BlockPoint point, Ref<BubbleWidget> bubble) {
    if (!MakeRoom(point)) return;
    Adopt(grid, point, bubble);
    NoteFilled(point.y);
}

void CrossBoard::SetRotaryCoverToWheel(BlockPoint point, Ref<BubbleWidget> bubble) {
    if (!MakeRoom(point)) return;
    Adopt(gridCover, point, bubble);
    bubble->SetDepthOffset(COVER_DEPTH);
}

void CrossBoard::SetRemainGhost() {
    const auto ghost = std::exchange(mRemainGhostBubble, nullptr);
    if (!ghost) return;
    // The ghost still knows its cell and was never unlisted, so putting it back takes no more than
    // this. Only a ghost that is recycled has to leave the lists.
    if (!grid.At(ghost->GetIsPoint())) return grid.Put(ghost->GetIsPoint(), ghost);
    Unlist(ghost);
    GreenRecycle(ghost->gameObject());
}

void CrossBoard::Destroy(int x, int y) {
    // Wheels and creatures stay listed here. A point outside the layer finds no widget and changes
    // nothing.
    if (const auto bubble = grid.At(x, y)) Unlist(bubble);
    grid.Put({x, y}, nullptr);
}

void CrossBoard::DestroyCover(int x, int y) {
    if (const auto cover = gridCover.At(x, y)) RemoveRotaryWheel(cover);
    gridCover.Put({x, y}, nullptr);
}

void CrossBoard::Enlist(Ref<BubbleWidget> bubble) {
    using namespace BubbleType;
    const int type = bubble->type();
    if (type == Copy || type == WaterBomb) {
        bubble->CoChangeFlowParticle(false);
        (type == Copy ? mCopyBubbles : mWaterBombBubbles).Add(bubble);
    }
    // Both states of a ghost share one list, as do both states of a spike, so switching between
    // them needs no relisting.
    if (type == GhostOn || type == GhostOff) mGhostBubbles.Add(bubble);
    if (type == AwakeSpike || type == SleepySpike) mSpikeBubbles.Add(bubble);
    if (type == Cloud) mCloudBubbles.Add(bubble);
    if (type == RotaryWheel) mRotaryWheels.Add(bubble);
    if (IsCreatureType(type)) mBossAIBubbles.Add(bubble);
}

// By identity: a bubble may have changed its type since it was listed.
void CrossBoard::Unlist(Ref<BubbleWidget> bubble) {
    for (BubbleList* list : {&mCloudBubbles, &mGhostBubbles, &mSpikeBubbles, &mCopyBubbles, &mWaterBombBubbles})
        list->Remove(bubble);
}
