// The owl claims the bubbles around it. When one of them pops it is boxed and stunned, and only then can shots hurt it.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "board/grid/cross_board.h"
#include "puzzle/creatures/entity_ai_handler.h"
#include "puzzle/creatures/widget_motion.h"
#include "ui/effects/bursts/boxing_crash_handler.h"

class OwlAIHandler final : public EntityAIHandler {
public:
    OwlAIHandler() : EntityAIHandler({.type = BubbleType::Owl, .body = "OWL", .reach = 2, .hurtSound = NO_SOUND}) {}

    void InitBoard() override { OwlAIBoardAttach(); }
    void SkipCast() override;
    void OnMatchHitted(Ref<BubbleWidget> /*bubble*/) override { mBeOwlHit = true; }

private:
    static constexpr int STUN_FPS = 10;

    void OnDisable() override;
    void OnDataExchange(const Rules& /*rules*/) override { Recover(); }
    bool WasAttacked() override;
    void OnHitted() override;
    void TakeTurn() override;

    void OwlAIBoardAttach();
    void Stun();
    void Recover();
    void OwlBoxingShockTrail();
    void OwlBoxingStunShock();
    void RemoveStars();
    // In the world, so many bubble sizes above the host's cell.
    Vector3 PointAbove(float bubbles) const;

    // A bubble that it claims has popped since its last turn.
    bool mBeOwlHit = false;
    // Stunned.
    bool mCanBeHitted = false;
    Lease<BoxingCrashHandler> mOwlStunHit;
    Tween mStarsToCome;
};

REGISTER_TYPE(OwlAIHandler, EntityAIHandler, "OwlAIHandler") {}

void OwlAIHandler::OnDisable() {
    EntityAIHandler::OnDisable();
    RemoveStars();
}

void OwlAIHandler::OwlAIBoardAttach() {
    for (const auto& bubble : BubblesWithinTwoRings()) {
        if (!bubble->GetIsBossAIBoxing() && !bubble->mBossAIObj) Claim(bubble);
    }
}

bool OwlAIHandler::WasAttacked() {
    if (mCanBeHitted || IsInBlast()) return true;
    // The shot that has just landed is claimed too, so that a match of it counts.
    if (mIsNeighborPark) OwlAIBoardAttach();
    return false;
}

void OwlAIHandler::OnHitted() {
    if (IsDead()) RemoveStars();
}

void OwlAIHandler::TakeTurn() {
    if (TakeHurtFlag()) {
        AudioSourceMgr::PlaySound(Sound::HurtOwl);
        Recover();
    } else if (std::exchange(mBeOwlHit, false)) {
        AudioSourceMgr::PlaySound(Sound::HurtOwl);
        Stun();
    } else if (mIsNeighborPark) {
        BounceExpo(gameObject());
    }
    OwlAIBoardAttach();
}

// It goes on looking stunned until it is next hurt.
void OwlAIHandler::SkipCast() {
    if (!IsDead()) mBeOwlHit = mCanBeHitted = mBeHit = mIsNeighborPark = false;
}

void OwlAIHandler::Stun() {
    OwlBoxingShockTrail();
    if (!std::exchange(mCanBeHitted, true)) PlaySpell(STUN_FPS);
}

void OwlAIHandler::Recover() {
    mBeOwlHit = mCanBeHitted = false;
    RemoveStars();
    ShowRestingPose();
}

void OwlAIHandler::OwlBoxingShockTrail() {
    if (const auto glove = BoxingCrashHandler::CreateBoxingShock(mBubbleParent->mEffectBoard)) {
        glove->transform()->SetPosition({});
        glove->PlayBoxingShock(PointAbove(-0.75f), PointAbove(-0.5f));
    }
    const Sequence recoil = BeginMotion(gameObject());
    recoil.Insert(0.1f, TwirlaExtension::Bounce(gameObject(), 30, 1, 0.2f));
    mStarsToCome.Kill();
    mStarsToCome = Tweens::DelayedCall(0.3f, [self = Ref(this)] { self->OwlBoxingStunShock(); }).SetTarget(this);
}

void OwlAIHandler::OwlBoxingStunShock() {
    if (mOwlStunHit || !IsOnBoard(mBubbleParent)) return;
    mOwlStunHit = BoxingCrashHandler::CreateStunShock(mBubbleParent->mEffectBoard);
    if (!mOwlStunHit) return;
    mOwlStunHit->transform()->SetPosition(PointAbove(0.64f));
    mOwlStunHit->PlayStunShock();
}

void OwlAIHandler::RemoveStars() {
    mStarsToCome.Kill();
    GreenRecycle(mOwlStunHit);
}

Vector3 OwlAIHandler::PointAbove(float bubbles) const {
    const Vector3 rise{0, bubbles * BubblesFooter::PixelSizeF, 0};
    return Board()->transform()->TransformPoint(CellPosition(mBubbleParent) + rise);
}
