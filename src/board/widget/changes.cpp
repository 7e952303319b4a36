// What a bubble does while it stays in the game: it appears, flies, and changes between turns.
#include "board/grid/cross_board.h"
#include "board/model/bubble_tables.h"
#include "foundation/coroutine_tool.h"
#include "foundation/rects.h"
#include "platform/engine/parts/animator.h"
#include "ui/animation/flow_particle_handler.h"
#include "ui/animation/twirla_extension.h"
#include "ui/effects/skins/spike_skins.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

constexpr float SMALLEST_SCALE = 0.1f;
// Both the scaling and the wait use this time, so the callback comes when the resize is due to
// end.
constexpr WaitForSeconds RESIZE_TIME = CoroutineTool::waitForSeconds_0_3;

// Only wings have an animator.
void SetFlapping(const BubbleWidget& bubble, bool flapping) {
    if (bubble.animator) bubble.animator->SetBool("fly", flapping);
}

// Holds no widget, so the callback does not depend on the bubble still being in use.
Routine CoCallAfterResize(BubbleWidget::Callback callback) {
    co_await RESIZE_TIME;
    if (callback) callback();
}

bool IsOnScreen(const RunningPuzzle& puzzle, Vector3 worldPoint) {
    // The point is brought into TopSticker's space, where it is compared with the touch area. A
    // cell-sized square there counts as on the screen as soon as it overlaps that area.
    const Vector3 corner = puzzle.GetBoard()->TopSticker->transform()->InverseTransformPoint(worldPoint);
    const float size = BubblesFooter::PixelSizeF;
    return Overlaps(puzzle.GetTouchBoard(), {corner.x, corner.y, size, size});
}

}  // namespace

Routine BubbleWidget::CoChangeMorphBubble(float offsetTime, int newColor) {
    constexpr WaitForSeconds HALF = CoroutineTool::waitForSeconds_0_12;
    // The widget may be recycled and reused during any wait, so the lease is checked after a wait
    // before members are touched again.
    const Lease self = Ref(this);
    // A bee may make a plain bubble of it meanwhile.
    const auto isStillMorph = [&] { return self && self->type() == BubbleType::Morph; };
    const Ref<Transform> core = mBubbleInSpr->transform();

    Tweens::Complete(core);
    co_await CoroutineTool::GetWaitForSeconds(offsetTime);
    if (!isStillMorph()) co_return;
    Tweens::Scale(core, Vector3(0), HALF.seconds);
    co_await HALF;
    if (!isStillMorph()) co_return;
    // The colour changes while the core is scaled to nothing, so the swap is not seen. It also
    // indexes the name table and must be valid there.
    mBubbleInfo->c = newColor;
    mBubbleInSpr->SetSpriteName(BubbleSprite::mBubbleName[newColor]);
    Tweens::Scale(core, Vector3(1), HALF.seconds);
    // Nothing follows, but whoever awaits the routine resumes only when the core has grown back.
    co_await HALF;
}

Routine BubbleWidget::CoAnimationMoveCreator(float delay) {
    const Lease self = Ref(this);
    SetFlapping(*this, true);
    co_await WaitForSeconds{delay};
    if (self) SetFlapping(*this, false);
}

Routine BubbleWidget::CoAppearBubble(Callback callback, float shooterScale) {
    Tweens::Complete(GameObjectUniqueIDStr(), false);
    // Set after the old tweens are completed, since completing them could overwrite these starting
    // values.
    transform()->SetLocalScale(Vector3(SMALLEST_SCALE));
    transform()->SetLocalRotation({});
    Tweens::Scale(transform(), Vector3(shooterScale), RESIZE_TIME.seconds).SetEase(Ease::OutBack);
    co_await CoCallAfterResize(std::move(callback));
}

// Leaves the bubble at a tenth of its size and does not recycle it; that is left to the callback
// or the caller.
Routine BubbleWidget::CoDisappearBubble(Callback callback) {
    Tweens::Complete(GameObjectUniqueIDStr(), false);
    Tweens::Scale(transform(), Vector3(SMALLEST_SCALE), RESIZE_TIME.seconds);
    co_await CoCallAfterResize(std::move(callback));
}

// The path is taken by value because it is used after the first wait, when a caller's vector might
// be gone. The flight takes about 0.72 s: 0.12 s of flapping, then 0.6 s on the path.
Routine BubbleWidget::CoFly(std::vector<Vector3> path) {
    constexpr WaitForSeconds FLIGHT = CoroutineTool::waitForSeconds_0_6;
    const Lease self = Ref(this);

    Tweens::Complete(GameObjectUniqueIDStr(), false);
    Tweens::Kill(transform());
    SetFlapping(*this, true);
    co_await CoroutineTool::waitForSeconds_0_12;
    if (!self) co_return;
    Tweens::LocalPath(transform(), path, FLIGHT.seconds);
    co_await FLIGHT;
    if (!self) co_return;
    // Snaps to the record's cell wherever the path ended, so the record must already name the new
    // cell.
    SetReStayPosition();
    SetFlapping(*this, false);
    if (animator) animator->Play("wingIdle");
    co_await CoroutineTool::waitForEndOfFrame;
}

void BubbleWidget::CoChangeSpikeBubble() {
    using namespace BubbleType;
    if (!BubblePredicates::IsOneOf(type(), {AwakeSpike, SleepySpike})) return;
    const bool wakes = type() == SleepySpike;
    // Changed before the skin is looked up, so the record turns even without one, and GetUri below
    // gives the new state's picture.
    mBubbleInfo->t = wakes ? AwakeSpike : SleepySpike;

    const auto skin = ChildAs<SpikeSleepyHandler>();
    if (!skin) return;
    skin->SetSprite(BubbleSprite::GetUri(type()));
    wakes ? skin->Play() : skin->StopAnimation();
}

void BubbleWidget::CoChangeGhostBubble() {
    if (!BubblePredicates::IsGhostType(*mBubbleInfo)) return;
    // Read before the type changes, since it is derived from it.
    const bool appears = GetIsGhostDisable();
    mBubbleInfo->t = appears ? BubbleType::GhostOn : BubbleType::GhostOff;
    // Sets the fade's starting alpha outright, so a fade cut short does not matter. An appearing
    // ghost goes from 120/255, about 0.47, to 1, and a vanishing one the other way.
    mBubbleSprite->SetColor(Color::WHITE.WithAlpha(appears ? FADED_GHOST_ALPHA : 1));
    TwirlaExtension::DOFade(Ref<UIWidget>(mBubbleSprite), appears ? 1 : FADED_GHOST_ALPHA, 0.3f);
}

void BubbleWidget::CoChangeFlowParticle(bool isActive) {
    const RunningPuzzle* puzzle = CrossBoard::PC();
    const auto particle = ChildAs<FlowParticleHandler>();
    if (!puzzle || !particle) return;
    if (!isActive) {
        particle->SetLoop(false);
        return particle->Stop();
    }
    // The child exists here, because ChildAs found the particle on it.
    const bool onScreen = IsOnScreen(*puzzle, mBubbleEtc->transform()->position());
    // A particle that already loops is left running, as playing it again could restart it.
    if (onScreen && particle->isLoop()) return;
    particle->SetLoop(onScreen);
    particle->Play();
}

void BubbleWidget::FadeOut(Ref<UIWidget> sprite, float duration) {
    // The sprite stays active at alpha 0. For a bubble's own three sprites, InitSprite restores
    // the full white.
    TwirlaExtension::DOFade(sprite, 0, duration);
}
