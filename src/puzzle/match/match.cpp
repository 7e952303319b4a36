// The match step: what a parked shot sets off.
#include "board/model/bubble_tables.h"
#include "platform/tween/tween.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/match/match_effect.h"

namespace {

// A water bomb that is touched goes off just before the shot's own group.
constexpr float TOUCHED_WATER_BOMB_TIME = -0.1f;
constexpr int BOUNCE_RINGS = 4;

void Bounce(Ref<BubbleWidget> widget, Vector3 push) {
    const std::string id = widget->GameObjectUniqueIDStr();
    // Ends a bounce that still runs under this id before the next one starts. `home` comes from
    // the cell and not from the transform, so repeated bounces do not shift the bubble.
    Tweens::Complete(id);
    const Vector3 home = BubblesFooter::coordinate.PuzzleToWorld(widget->GetIsPoint());
    Tweens::MakeSequence()
        .Append(Tweens::LocalMove(widget->transform(), home + push, 0.12f).SetEase(Ease::InQuad))
        .Append(Tweens::LocalMove(widget->transform(), home, 0.3f).SetSnapping())
        .SetId(id);
}

void AddOnce(BubbleList& list, Ref<BubbleWidget> bubble) {
    if (!list.Contains(bubble)) list.Add(bubble);
}

}  // namespace

void BubblePuzzle::Match() {
    // It stays in moveShooter meanwhile: a snake judges a blast by where the shot lies.
    const auto shot = moveShooter;
    // A wheel may have dropped the shot since it parked.
    if (shot && (shot->GetIsRocketBubble() || grid->Get(shot->GetIsPoint()) == shot)) {
        // ResolveShot empties the popped cells at once and leaves only the animations for later,
        // so SetUnlinkBubbles already works on a board without them.
        mMatchPump.matchCount = ResolveShot(shot);
        grid->SetRemainGhost();
        SetUnlinkBubbles();
        if (mMatchPump.matchCount > 0) {
            mShooterAwardCount = 0;
        } else {
            BubbleSound::RandomParking();
            CountMissForAward();
        }
    } else {
        grid->SetRemainGhost();
    }
    // Cleared only after ResolveShot, where Fire compares a rocket with moveShooter to tell a
    // fired one from one laid on the board.
    moveShooter = nullptr;
    ChangeMorphBubble();
    ChangeGhostBubble();
    ChangeSpikeBubble();
    GenerateShooter(false);
}

int BubblePuzzle::ResolveShot(Ref<BubbleWidget> shot) {
    MatchEffect effect(*this);
    const bool isMatchable = IsMatchable(*grid, shot);
    // The search writes pop times and recolours copy bubbles, so for a colour shot it runs only
    // once a match is certain. A shot that makes a mere pair leaves `waves` empty, but its
    // neighbours are still touched below.
    const WaveList waves = isMatchable || IsMatchableWithoutColor(shot->type()) ? effect.AreaOf(shot, 0) : WaveList();
    for (const WaveBubble& matched : waves) {
        if (!matched.bubble->GetIsRocketBubble()) mComboScore.CountPop(matched.bubble);
    }

    BubbleList neighbors;
    grid->GetNeighborBubbles(neighbors, shot->GetIsPoint().x, shot->GetIsPoint().y);
    for (const auto neighbor : neighbors) {
        if (IsProtected(*grid, neighbor->GetIsPoint())) continue;
        TouchNeighbor(shot, neighbor, effect.queue);
        // A shot that pops here joins no queue and does not raise the count: if nothing else is
        // matched, the turn is a miss.
        if (!isMatchable && shot->GetIsStay() && IsAroundMatchBubble(neighbor->type())) CoSpikeBubble(shot);
    }

    // Queued on top of the touched neighbours, so a bubble may be in the queue twice;
    // CoMatchEffect skips what it has already handled.
    for (const WaveBubble& matched : waves) {
        effect.queue.Add(matched.bubble);
        matched.bubble->mHitBubble = shot;
    }
    return effect.CoMatchEffect();
}

// What pops by mere contact feeds no combo.
void BubblePuzzle::TouchNeighbor(Ref<BubbleWidget> shot, Ref<BubbleWidget> neighbor, BubbleList& queue) {
    const BlockPoint cell = neighbor->GetIsPoint();
    BreakLeaves(cell, 0);
    if (const auto fog = grid->GetCover(cell); fog && fog->type() == BubbleType::WaterFog) {
        grid->DestroyCover(cell);
        Boost("CoAnimationWaterFog", fog->CoAnimationOvergo(WITH_SOUND, false, CoAnimationLeavesCompleteFunc()));
    }
    if (!IsMatchableWithoutColor(neighbor->type())) return;

    if (neighbor->type() == BubbleType::WaterBomb) neighbor->effectTime = TOUCHED_WATER_BOMB_TIME;
    // Two fillers of one block lead to the same anchor, which AddOnce then queues once. A filler
    // whose anchor is gone stands for itself.
    const auto anchor = AnchorOf(*grid, neighbor);
    const auto target = anchor ? anchor : neighbor;
    target->mHitBubble = shot;
    AddOnce(queue, target);
    // The complete functions of the animations take the bubble out of this list again; one that
    // gets no such animation needs Release or Uncount.
    AddOnce(mComboScore.matchBubbles, target);
}

void BubblePuzzle::BreakLeaves(BlockPoint cell, float delay) {
    if (!HasLeaves(*grid, cell)) return;
    // Fetched before the cell gives it up, as the animation still needs it. The cell is cleared at
    // once, whatever the delay.
    const auto leaves = grid->GetCover(cell);
    grid->DestroyCover(cell);
    Boost("CoAnimationLeaves", leaves->CoAnimationLeaves(delay, WITH_SOUND, true, CoAnimationLeavesCompleteFunc()));
}

void BubblePuzzle::CoSpikeBubble(Ref<BubbleWidget> shot) {
    shot->mBubbleState = BubbleState::MatchedShot;
    shot->mHitBubble = nullptr;
    Boost("CoAnimationSpike", shot->CoAnimationMatch(0, false, shot->color(), CoAnimationMatch3CompleteFunc()));
    grid->Destroy(shot->GetIsPoint());
}

// The nearer a bubble is to the point of impact, the harder it is pushed; the shot itself presses on.
void BubblePuzzle::BounceBubbles() {
    const float size = BubblesFooter::zoom * BubblesFooter::PixelSizeF;
    PointList cells;
    BubblesFooter::GetNeighbor2Points(cells, mParkingState.mParkingPoint, BOUNCE_RINGS);
    for (const BlockPoint cell : cells) {
        const auto bubble = grid->Get(cell);
        if (!bubble || bubble->GetIsFly()) continue;
        const Vector3 away = bubble->transform()->localPosition() - mParkingState.mParkingPosition;
        const float distance = glm::length(away);
        if (distance <= 0) continue;
        // The length is 0.12 * size * size / distance: a bubble one size away moves by 0.12 of a
        // size, one two sizes away by 0.06. A distance of zero has no direction and would be a
        // divisor, hence the check above.
        const Vector3 push = Normalized(bubble == moveShooter ? -away : away) * (size / distance) * (0.12f * size);
        Bounce(bubble, push);
        if (const auto cover = grid->GetCover(cell)) Bounce(cover, push);
    }
}

BubbleWidget::ReturnPoint BubblePuzzle::CoAnimationMatchCompleteFunc() {
    return [self = Ref(this)](Ref<BubbleWidget> handler, int score) {
        self->CoAnimationMatch3CompleteFunc()(handler, score);
        self->AddScore(score);
    };
}

// For bubbles that stay on the board after the animation, dyed or short of one colour: they score
// but must not be recycled.
BubbleWidget::ReturnPoint BubblePuzzle::CoAnimationMatch2CompleteFunc() {
    return [self = Ref(this)](Ref<BubbleWidget> handler, int score) {
        self->mComboScore.matchBubbles.Remove(handler);
        self->AddScore(score);
    };
}

// Ignores the score, for what leaves without earning any, such as the shot in CoSpikeBubble.
BubbleWidget::ReturnPoint BubblePuzzle::CoAnimationMatch3CompleteFunc() {
    return [self = Ref(this)](Ref<BubbleWidget> handler, int) {
        self->mComboScore.matchBubbles.Remove(handler);
        if (handler) GreenRecycle(handler->gameObject());
    };
}

BubbleWidget::ReturnPoint BubblePuzzle::CoAnimationLeavesCompleteFunc() {
    return [](Ref<BubbleWidget> handler, int) {
        if (handler) GreenRecycle(handler->gameObject());
    };
}
