// What the board does by itself once a turn: clouds leave, creators lay and wander, and some bubbles change.
#include "board/widget/looks.h"
#include "platform/tween/tween.h"
#include "puzzle/bubble_puzzle.h"

namespace {

// CloudBubble returns this so that the caller can wait until the clouds have left, and 0 when
// there were none.
constexpr float CLOUD_SECONDS = 0.5f;
constexpr float CREATOR_MOVE_SECONDS = 0.3f;
constexpr int PRODUCT_DEPTH = 1;
constexpr int MOVED_CREATOR_DEPTH = 2;

// A covered cell stays as it is. An empty cell gets a new bubble of the type, and a cover type is
// created even over a bubble. Otherwise a coverable bubble is changed where it sits, in which case
// the type plays no part, and the rest are left alone.
void LayProduct(CrossBoard& grid, BlockPoint cell, int type) {
    if (grid.GetCover(cell)) return;
    const auto bubble = grid.Get(cell);
    if (!bubble || CrossBoard::IsCoverType(type)) {
        grid.Create({cell.x, cell.y, BubbleColor::Red, type}, {}, false, PRODUCT_DEPTH, cell.y);
    } else if (CrossBoard::IsCoverableColorType(bubble->type())) {
        grid.RemoveCopy(bubble);
        CrossBoard::CreateVaryBubble(bubble, BubbleColor::Red);
    }
}

// A random neighbour without a creator, and for choice one that is uncovered and can be popped.
Ref<BubbleWidget> ChooseCreatorTarget(const CrossBoard& grid, BlockPoint from) {
    BubbleList neighbors;
    BubbleList secondChoices;
    grid.GetNeighborBubbles(neighbors, from.x, from.y);
    // Each pass draws one neighbour and takes it out, so none is tried twice. The first good one
    // ends the search; null comes back only when no neighbour is free of a creator.
    while (!neighbors.empty()) {
        const auto pick = neighbors[Random::Range(0, neighbors.Count())];
        neighbors.Remove(pick);
        if (grid.GetCreator(pick->GetIsPoint())) continue;
        if (!grid.GetCover(pick->GetIsPoint()) && CrossBoard::IsDestroyType(pick->type())) return pick;
        secondChoices.Add(pick);
    }
    return secondChoices.empty() ? nullptr : secondChoices[Random::Range(0, secondChoices.Count())];
}

}  // namespace

float BubblePuzzle::CloudBubble() {
    BubbleList clouds;
    grid->GetUnLinkCloud(clouds);
    for (const auto cloud : clouds) {
        cloud->mBubbleState = BubbleState::CloudRemaining;
        Boost("CoAnimation2Cloud", cloud->CoAnimationCloud(0, WITH_SOUND, true, CoAnimationMatchCompleteFunc()));
        grid->Destroy(cloud->GetIsPoint());
    }
    return clouds.empty() ? 0 : CLOUD_SECONDS;
}

void BubblePuzzle::CreateBubble(int fromType, int toType) {
    BubbleList creators;
    grid->GetCreators(creators, fromType);
    // Rows count downwards. With the lowest row 20 and an area of 11 rows, the first visible row
    // is 9, and creators in rows 0 to 8 neither lay nor move.
    const int firstVisibleRow = grid->GetHighY() - grid->GetGridAreaY();
    for (const auto creator : creators) {
        const BlockPoint cell = creator->GetIsPoint();
        if (cell.y < firstVisibleRow) continue;
        // The product goes into the cell where the creator still stands, before it wanders off. A
        // creator without a target lays all the same and stays.
        LayProduct(*grid, cell, toType);
        if (const auto target = ChooseCreatorTarget(*grid, cell)) MoveCreator(creator, target->GetIsPoint());
    }
}

// The move is a removal and a new creation, so the type and the place are read before the old
// widget is recycled. The board holds the creator at its new cell at once; only the picture takes
// 0.3 seconds to glide there.
void BubblePuzzle::MoveCreator(Ref<BubbleWidget> creator, BlockPoint to) {
    const int type = creator->type();
    const Vector3 start = creator->transform()->position();
    grid->DestroyCreator(creator->GetIsPoint());
    GreenRecycle(creator->gameObject());

    const auto moved = grid->Create({to.x, to.y, 0, type}, {}, false, MOVED_CREATOR_DEPTH, to.y);
    ShowCreator(*moved);
    moved->transform()->SetPosition(start);
    Boost("CoAnimationMoveCreator", moved->CoAnimationMoveCreator(CREATOR_MOVE_SECONDS));
    Tweens::LocalMove(moved->transform(), BubblesFooter::coordinate.PuzzleToWorld(to), CREATOR_MOVE_SECONDS);
}

void BubblePuzzle::ChangeMorphBubble() {
    BubbleList morphs;
    grid->GetBubbles(morphs, BubbleType::Morph, true);
    ColorList colors;
    grid->GetRemainColor(colors, mCalculateColorLineCount);
    // Without a colour left on the board there is nothing to draw from, so the morphs stay as they
    // are.
    if (colors.empty()) return;
    for (const auto morph : morphs) {
        if (morph->GetIsStay()) Boost("CoChangeMorphBubble", morph->CoChangeMorphBubble(0, DrawColor(colors)));
    }
}

void BubblePuzzle::ChangeGhostBubble() {
    for (const auto ghost : grid->GetGhostBubbles()) ghost->CoChangeGhostBubble();
}

void BubblePuzzle::ChangeSpikeBubble() {
    for (const auto spike : grid->GetSpikeBubbles()) spike->CoChangeSpikeBubble();
}

void BubblePuzzle::ChangeWaterBombBubble(bool isLoop) {
    for (const auto bomb : grid->GetWaterBombBubbles()) bomb->CoChangeFlowParticle(isLoop);
}

void BubblePuzzle::ChangeColorCopyBubble(bool isLoop) {
    for (const auto copy : grid->GetCopyBubbles()) copy->CoChangeFlowParticle(isLoop);
}
