// What becomes of bubbles that hang from nothing: they fall, fly to a new cell or are collected.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/entity_ai_handler.h"

namespace {

// Takes loose bubbles off the board and sends them where they belong. SetUnlinkBubbles finds them
// and hands them to the match pump. Drop then flies the wings to new cells, starts the item
// bubbles and lets the rest fall, while CoDropBubble drops what is left when the level is cleared.
// Both use DropBubble, which moves a bubble's points to the drop score and lists its animation in
// mDropCoroutines, where Skip can find it.
constexpr float FIRST_DROP_DELAY = 0.1f;
constexpr float DROP_STAGGER = 0.01f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float BUBBLES_PER_SECOND = 12;

// Where a bubble falls to and how long it takes are looks; which cell a wing flies to is the game's choice.
float Around(float middle, float reach) {
    return Random::Looks().Range(middle - reach, middle + reach);
}

// A fall of six times PixelSizeF takes 0.5 seconds and one of 24 times is cut to 1. A bubble not
// above its end point gets 0.7. Each varies by up to 0.05 either way.
float FallSeconds(float height) {
    const float seconds = height / (BubblesFooter::PixelSizeF * BUBBLES_PER_SECOND);
    return (seconds <= 0 ? 0.7f : std::min(seconds, 1.0f)) + Around(0, 0.05f);
}

}  // namespace

UnlinkedBubbles BubblePuzzle::GetUnlinkBubbles(int parkingY) {
    BubbleList floating;
    grid->GetUnLinkBubble(floating, parkingY);
    // Counted before the sorting, so wings and item bubbles are included.
    mComboScore.dropCount = floating.Count();
    return SortUnlinked(*grid, floating);
}

void BubblePuzzle::SetUnlinkBubbles() {
    // A bubble that was dyed or cracked is still in the state of its area, in which it would hold nothing.
    BubbleList survivors;
    grid->GetRemainBubbles(survivors, 0);
    for (const auto bubble : survivors) {
        // One in flight keeps its state, as it has not reached its cell.
        if (!bubble->GetIsFly()) bubble->mBubbleState = BubbleState::Idle;
    }
    mMatchPump.SetUnlinkBubbles(GetUnlinkBubbles(mParkingState.mParkingPoint.y));
}

float BubblePuzzle::Drop(UnlinkedBubbles unlinked) {
    // Comes first because wings that find no cell are added to mDropBubbles, which is tested and
    // walked below.
    AnimationWing(unlinked);
    for (const auto item : unlinked.mItemPlusBubbles) {
        StartCoroutine(item->CoAnimationOvergo(WITH_SOUND, false, CoAnimationMatch3CompleteFunc()));
    }
    if (unlinked.mDropBubbles.empty()) return 0;

    float delay = FIRST_DROP_DELAY;
    for (const DroppingBubble& dropping : unlinked.mDropBubbles) {
        DropBubble(dropping, delay);
        delay += DROP_STAGGER;
    }
    // Tells when the next bubble would start, not when the last has landed: three bubbles start at
    // 0.1, 0.11 and 0.12, and the result is 0.13.
    return delay;
}

// A plain function that starts the falls and returns at once with the seconds they need.
float BubblePuzzle::CoDropBubble() {
    BubbleList bubbles;
    grid->GetAllDropBubbles(bubbles);
    float delay = FIRST_DROP_DELAY;
    float latest = FIRST_DROP_DELAY;
    for (const auto bubble : bubbles) {
        latest = std::max(latest, DropBubble(TakeOffBoard(*grid, bubble), delay));
        delay += DROP_STAGGER;
    }
    // Falls of 0.7 and 0.5 seconds end at 1.1 and 0.91 with their fades, which gives 1.0. An empty
    // board gives 0, as latest starts at the first delay.
    return latest - FIRST_DROP_DELAY;
}

float BubblePuzzle::DropBubble(const DroppingBubble& dropping, float delay) {
    const auto bubble = dropping.bubble;
    // Its points go to dropScore below, so it must not stay among the matched bubbles.
    mComboScore.matchBubbles.Remove(bubble);
    grid->RemoveBossAI(bubble);
    if (const auto creature = EntityAIHandler::Of(bubble)) creature->ReleaseClaims();

    const auto floor = kDropPosition->transform();
    const Vector3 world = bubble->transform()->position();
    // Worked out in the floor's space, since the widgets are put under the floor before they move.
    const Vector3 from{Vector2(floor->InverseTransformPoint(world)), 0};
    const float scatter = BubblesFooter::PixelF * 0.5f;
    const Vector3 to{std::clamp(Around(from.x, scatter), ToFloat(minX), ToFloat(maxX)),
                     -Random::Looks().Range(0.0f, scatter), 0};
    const float duration = FallSeconds(from.y - to.y);

    mComboScore.dropScore += bubble->mDropScore;
    // Kept near the middle: from x = 0.4 the spread is -0.3 to 1.1, and whatever passes 0.5 is cut
    // to it.
    mComboScore.dropComboPositions.push_back(Vector3{std::clamp(Around(world.x, 0.7f), -0.5f, 0.5f),
                                                     floor->position().y + Random::Looks().Range(0.2f, 0.4f),
                                                     floor->position().z});

    // Cover and creator get the same delay, duration and path as their bubble, so the three fall
    // as one.
    for (const auto widget : {dropping.cover, dropping.creator, bubble}) {
        if (!widget) continue;
        widget->transform()->SetParent(floor);
        RunAnimation(mDropCoroutines, widget,
                     widget->CoAnimationDrop(delay, duration, from, to, CoDropBubbleCompleteFunc()));
    }
    return delay + duration + FADE_SECONDS;
}

BubbleWidget::ReturnPoint BubblePuzzle::CoDropBubbleCompleteFunc() {
    return [self = Ref(this)](Ref<BubbleWidget> widget, int score) {
        if (widget) GreenRecycle(widget->gameObject());
        // A bubble that lands while a new level is pending is recycled but adds nothing to its
        // score.
        if (!self->GetIsGamePending()) self->AddScore(score);
    };
}

void BubblePuzzle::AnimationWing(UnlinkedBubbles& unlinked) {
    if (unlinked.mWingBubbles.empty()) return;
    PointList cells;
    for (const auto wing : unlinked.mWingBubbles) {
        // Asked again whenever the cells run out, as the wings just placed may offer new edges. If
        // there are still none, the wing falls with the others.
        if (cells.empty()) grid->GetEdgeBubblePointsInScreen(cells);
        if (cells.empty()) {
            unlinked.mDropBubbles.push_back({wing});
            continue;
        }
        const BlockPoint cell = cells[Random::Range(0, cells.Count())];
        // Each cell is given to one wing.
        cells.Remove(cell);
        // Read before Set, so the flight starts from the old place whatever Set does to the
        // position.
        const Vector3 start = wing->transform()->position();
        grid->Set(cell, wing);
        FlyToCell(wing, start);
    }
    AudioSourceMgr::PlaySound(Sound::Wings);
}

void BubblePuzzle::FlyToCell(Ref<BubbleWidget> bubble, Vector3 worldStart) {
    bubble->mBubbleState = BubbleState::Flying;
    bubble->transform()->SetPosition(worldStart);
    // Read back after the world position is set, which turns the start into the space of the end
    // point.
    const Vector3 from = bubble->transform()->localPosition();
    const Vector3 to = BubblesFooter::coordinate.PuzzleToWorld(bubble->GetIsPoint());
    Vector3 middle = (from + to) * 0.5f;
    // Bends the path sideways: between x = 2 and x = 6 the middle lands somewhere from 0 to 8,
    // then is held between the walls.
    middle.x = std::clamp(Around(middle.x, 4), ToFloat(minX), ToFloat(maxX));
    Boost("CoFly", bubble->CoFly({from, middle, to}));
}
