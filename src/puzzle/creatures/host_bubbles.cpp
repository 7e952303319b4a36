// The board's side of the creatures: their turns, and how their hosts move and leave.
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/tree_demon.h"
#include "puzzle/creatures/widget_motion.h"

namespace {

// How far the middle of a swap path is raised or lowered, in the bubble's local units.
constexpr float SWAP_ARC = 40;
constexpr float SWAP_SECONDS = 0.56f;
constexpr int PUSH_RINGS = 4;
constexpr int THROWN_DEPTH = 20;
constexpr float THROW_DISTANCE = 800;
constexpr float THROW_SECONDS = 1.8f;

// Whatever else was in the cell goes back to the pool.
void VacateCell(CrossBoard& board, BlockPoint cell) {
    // The cover is fetched before the board gives it up, because its game object is still needed
    // for the recycling. The creator below is handled in the same order.
    if (const auto cover = board.GetCover(cell)) {
        board.DestroyCover(cell);
        GreenRecycle(cover->gameObject());
    }
    if (const auto creator = board.GetCreator(cell)) {
        board.DestroyCreator(cell);
        GreenRecycle(creator->gameObject());
    }
    // The bubble itself is not recycled here: BossAIBubble_Wing goes on to put the same widget
    // into another cell.
    board.Destroy(cell);
}

// The target is read from the bubble's own cell, so the bubble must already have been given its
// new cell. A negative rise bends the path downward.
void ArcHome(Ref<BubbleWidget> bubble, float rise) {
    const Sequence motion = BeginMotion(bubble->gameObject());
    const Vector3 from = bubble->transform()->localPosition();
    const Vector3 to = CellPosition(bubble);
    const std::array path = {from, (from + to) * 0.5f + Vector3(0, rise, 0), to};
    motion.Append(Tweens::LocalPath(bubble->transform(), path, SWAP_SECONDS));
}

// Drawn in by the offset, thrown out as far, and back.
void SinkBounce(Ref<BubbleWidget> widget, Vector3 offset) {
    // The caller passes on the cover of a cell unchecked, and a cell may have none.
    if (!widget) return;
    const Ref<Transform> body = widget->transform();
    // Home is the position of the cell and not the current one, so a bounce that begins while the
    // widget is displaced still ends in its cell.
    const Vector3 home = CellPosition(widget);
    BeginMotion(widget->gameObject())
        .Append(Tweens::LocalMove(body, home - offset, 0.2f).SetEase(Ease::InQuad))
        .Append(Tweens::LocalMove(body, home + offset, 0.2f).SetEase(Ease::InQuad))
        .Append(Tweens::LocalMove(body, home, 0.3f).SetSnapping());
}

// Pops the boxing fillers that belong to a host on its way out. Each filler takes over the host's
// hit bubble and state before its match animation is started, and other bubbles in those cells are
// left alone.
void BossAIBubble_SetGridUnlink(BubblePuzzle& puzzle, Ref<BubbleWidget> host) {
    PointList cells;
    puzzle.grid->GetBoxingPoints(cells, *host->mBubbleInfo);
    for (const BlockPoint cell : cells) {
        const auto filler = puzzle.grid->Get(cell);
        if (!filler || !filler->GetIsBossAIBoxing()) continue;
        filler->mBrokenState = 0;
        filler->mHitBubble = host->mHitBubble;
        filler->mBubbleState = host->mBubbleState;
        puzzle.Boost("CoAnimationMatch", filler->CoAnimationMatch(filler->effectTime, false, BubbleColor::Red,
                                                                  BubblePuzzle::CoAnimationLeavesCompleteFunc()));
        puzzle.grid->Destroy(cell);
    }
}

}  // namespace

void BubblePuzzle::BossAIBubble_CheckRound(bool initOrRound) {
    // One creature's flight may bring down another, which then leaves the list.
    BubbleList hosts;
    for (const auto& host : grid->mBossAIBubbles) hosts.Add(host);
    for (const auto& host : hosts) {
        // A host that was removed during this loop is still in the copy, so the live list is asked
        // again.
        if (!grid->mBossAIBubbles.Contains(host) || !BoardCreature::Of(host)) continue;
        if (initOrRound) {
            CrossBoard::BossAIBubble_InitBoard(host);
        } else if (IsOnScreen(host->mBubbleEtc->transform(), BubblesFooter::PixelSizeF)) {
            CrossBoard::BossAIBubble_SpellCast(host);
        } else {
            CrossBoard::BossAIBubble_SkipCast(host);
        }
    }
}

// Moves the host to a random edge cell on the screen. Its own cell is taken out of the choice, and
// if no other is left it stays where it is.
void BubblePuzzle::BossAIBubble_Wing(Ref<BubbleWidget> bubbleItem) {
    PointList cells;
    grid->GetEdgeBubblePointsInScreen(cells);
    cells.Remove(bubbleItem->GetIsPoint());
    if (cells.empty()) return;

    const BlockPoint landing = cells[Random::Range(0, cells.size())];
    // Taken before the host changes cells, so that the flight starts from its old place.
    const Vector3 start = bubbleItem->transform()->position();
    VacateCell(*grid, bubbleItem->GetIsPoint());
    grid->SetRotaryToWheel(landing, bubbleItem);
    FlyToCell(bubbleItem, start);
    // Runs last, when the grid already has the host in its new cell and nothing in the old one.
    SetRotaryUnlinkBubbles();
}

void BubblePuzzle::BossAIBubble_Replacement(Ref<BubbleWidget> left, Ref<BubbleWidget> right) {
    // Both cells are read before either is written. After the first placement the right bubble
    // could already report the left cell, and the left bubble would be put back where it came
    // from.
    const BlockPoint leftCell = left->GetIsPoint();
    const BlockPoint rightCell = right->GetIsPoint();
    grid->SetRotaryToWheel(leftCell, right);
    grid->SetRotaryToWheel(rightCell, left);
    // Opposite rises keep the two apart. In a swap between (0, 0) and (100, 0) one passes through
    // (50, 40) and the other through (50, -40).
    ArcHome(left, SWAP_ARC);
    ArcHome(right, -SWAP_ARC);
}

void BubblePuzzle::BossAIBubble_Expo(Ref<BubbleWidget> bubble, float expo) {
    const float cellSize = BubblesFooter::zoom * BubblesFooter::PixelSizeF;
    const Vector3 centre = bubble->transform()->localPosition();
    PointList cells;
    BubblesFooter::GetNeighbor2Points(cells, bubble->GetIsPoint(), PUSH_RINGS);
    for (const BlockPoint cell : cells) {
        const auto pushed = grid->Get(cell);
        if (!pushed || pushed == bubble) continue;
        const Vector3 away = pushed->transform()->localPosition() - centre;
        const float distance = glm::length(away);
        // A zero distance gives no direction and would be divided by below.
        if (distance <= 0) continue;
        // The push weakens with distance. With a cell size of 60 and an expo of 0.2, a bubble 60
        // away is moved by 12 and one 120 away by 6.
        const Vector3 offset = Normalized(away) * (cellSize / distance) * (cellSize * expo);
        SinkBounce(pushed, offset);
        // The cover gets the same offset as its bubble, so that the two move together.
        SinkBounce(grid->GetCover(cell), offset);
    }
}

void BubblePuzzle::BossAIBubble_Bouncing(Ref<BubbleWidget> bubble, Vector3 inNormal) {
    const std::size_t points = mLeadMovePath.size();
    // The last leg of the path tells how the shot arrived. With fewer than two points there is no
    // leg, and the aim has to serve.
    const Vector3 incoming =
        points < 2 ? mShooterDirection : Normalized(mLeadMovePath[points - 1] - mLeadMovePath[points - 2]);
    // The reflection needs a normal of length 1. A shot that travels along (0, 1, 0) and meets the
    // normal (0, -1, 0) leaves along (0, -1, 0).
    const Vector3 end = CellPosition(bubble) + glm::reflect(incoming, inNormal) * THROW_DISTANCE;
    // The cell is emptied only if it holds this very shot, so that no other bubble is taken off
    // the grid.
    if (grid->Get(bubble->GetIsPoint()) == bubble) grid->Destroy(bubble->GetIsPoint());

    bubble->SetDepthOffset(THROWN_DEPTH);
    // A shot that is also part of a match is recycled by its pop first.
    BeginMotion(bubble->gameObject())
        .Append(Tweens::LocalMove(bubble->transform(), end, THROW_SECONDS).SetEase(Ease::OutBack))
        .OnComplete([thrown = Lease(bubble)] { GreenRecycle(thrown); });
}

void BubblePuzzle::BossAIBubble_DeadGrid(Ref<BubbleWidget> bubbleItem) {
    // A host may be reported twice, and its cell may be somebody else's by then.
    if (grid->Get(bubbleItem->GetIsPoint()) == bubbleItem) {
        BossAIBubble_SetGridUnlink(*this, bubbleItem);
        VacateCell(*grid, bubbleItem->GetIsPoint());
    }
    // Outside the check, so that the host leaves the list even when its cell already belongs to
    // another bubble.
    grid->RemoveBossAI(bubbleItem);
}

void BubblePuzzle::BossAIBubble_GetRemainColor(SharedList<int>& remainColor) const {
    for (const int color : RemainColors()) remainColor.Add(color);
}

void BubblePuzzle::BossAIBubble_EyeFromShoot() {
    // Without a guide dot the eyes keep their last direction.
    if (!LastGuideDot()) return;
    for (const auto& host : grid->mBossAIBubbles) {
        if (const auto tree = BoardCreature::Of(host).As<TreeDemonAIHandler>())
            tree->SetEyePosition(Normalized(mShooterDirection));
    }
}
