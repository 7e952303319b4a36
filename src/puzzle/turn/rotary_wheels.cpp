// Wheels turn the ring of cells around them at their own pace, whatever the turn is doing.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "foundation/coroutine_tool.h"
#include "platform/tween/tween.h"
#include "puzzle/bubble_puzzle.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

constexpr float STEP_SECONDS = 0.3f;
// A sixth of a full turn, one cell of a ring of six. Negative, so that the wheel turns clockwise
// like its ring.
constexpr float STEP_DEGREES = -60;

// What a cell held before it was emptied; either widget may be null.
struct RingCell {
    BlockPoint point;
    Ref<BubbleWidget> bubble;
    Ref<BubbleWidget> cover;
};

// Empties the ring's cells. The widgets stay in the board's lists, since they are coming back.
std::vector<RingCell> LiftRing(CrossBoard& grid, BlockPoint hub) {
    PointList points;
    BubblesFooter::GetClockwisePoints(hub, points);
    std::vector<RingCell> ring;
    for (const BlockPoint point : points) {
        // Points off the board are left out, so the ring of a wheel at the edge closes over the
        // gap.
        if (!grid.IsValidPoint(point)) continue;
        // A cover with no bubble beneath it does not travel: it is removed here.
        if (const auto cover = grid.GetCover(point); cover && !grid.Get(point)) {
            grid.DestroyCover(point);
            GreenRecycle(cover->gameObject());
        }
        ring.push_back({point, grid.Get(point), grid.GetCover(point)});
        grid.grid.Put(point, nullptr);
        grid.gridCover.Put(point, nullptr);
    }
    return ring;
}

// The goal is read from the widget's own point, so the board must have placed the widget in its
// new cell first. Earlier tweens are ended, or they would pull against this one.
void SlideToCell(Ref<BubbleWidget> widget) {
    Tweens::Complete(widget->GameObjectUniqueIDStr(), false);
    Tweens::Kill(widget->transform());
    const Vector3 home = BubblesFooter::coordinate.PuzzleToWorld(widget->GetIsPoint());
    Tweens::LocalMove(widget->transform(), home, STEP_SECONDS).SetSnapping();
}

// The whole ring is lifted before anything is put back, since each widget goes to a cell that
// another has just left. With four valid cells the moves are 0 to 1, 1 to 2, 2 to 3 and 3 to 0. An
// empty cell passes its emptiness on.
void CoRoundRotaryWheels(CrossBoard& grid, Ref<BubbleWidget> wheel) {
    const std::vector<RingCell> ring = LiftRing(grid, wheel->GetIsPoint());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const BlockPoint to = ring[(i + 1) % ring.size()].point;
        if (const auto bubble = ring[i].bubble) {
            grid.SetRotaryToWheel(to, bubble);
            SlideToCell(bubble);
        }
        if (const auto cover = ring[i].cover) {
            grid.SetRotaryCoverToWheel(to, cover);
            SlideToCell(cover);
        }
    }
    const auto spokes = wheel->mBubbleSprite->transform();
    Tweens::Kill(spokes);
    Tweens::LocalRotate(spokes, {0, 0, STEP_DEGREES}, STEP_SECONDS, RotateMode::Add);
}

}  // namespace

Routine BubblePuzzle::CoRotaryWheelPump() {
    while (mIsGameState != GAME_STATE::OVER) {
        co_await CoroutineTool::waitForSeconds_3;
        if (!GetIsGameStart() || grid->GetRotaryWheels().empty()) continue;
        SetRotaryWheelBubble();
        // Runs straight after the turn, with no wait between, because a turned ring may have
        // parted bubbles from what held them.
        SetRotaryUnlinkBubbles();
    }
}

void BubblePuzzle::SetRotaryWheelBubble() {
    // A copy, so that the walk does not depend on the board's own list while the rings are being
    // rearranged.
    const std::vector<Lease<BubbleWidget>> wheels(grid->GetRotaryWheels().begin(), grid->GetRotaryWheels().end());
    bool hasTurned = false;
    for (const auto& wheel : wheels) {
        // The margin is three rows, so a wheel slightly off the screen still turns.
        if (!wheel || !IsOnScreen(wheel->transform(), 3 * BubblesFooter::coordinate.SizeY())) continue;
        CoRoundRotaryWheels(*grid, wheel.ref());
        hasTurned = true;
    }
    if (hasTurned) AudioSourceMgr::PlaySound(Sound::Wheel);
}

void BubblePuzzle::SetRotaryUnlinkBubbles() {
    if (grid->GetRemainCount() > 0) Drop(GetUnlinkBubbles(-1));
}

// Drops a single bubble as a group of its own, with the drop count set to one beforehand.
void BubblePuzzle::SetRotaryUnlinkHitBubble(Ref<BubbleWidget> bubble) {
    mComboScore.dropCount = 1;
    bubble->mBubbleState = BubbleState::Dropping;
    Drop({.mDropBubbles = {{bubble}}});
}
