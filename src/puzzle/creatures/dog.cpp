// The dog spits at a plain bubble, which takes another of the colours in play.
#include "assets/audio/sounds.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/roaming_creature.h"
#include "puzzle/creatures/widget_motion.h"
#include "widgets/ui_panel.h"

// The spell settles its colour and finds a bubble for it before any drool appears, then spits and
// cleans up. The drool is a member, not a local of the routine, so that OnDisable can reach it as
// well.
class DogAIHandler final : public RoamingCreature {
public:
    DogAIHandler()
        : RoamingCreature({.type = BubbleType::Dog, .body = "DOG", .reach = 1, .hurtSound = Sound::HurtDog}) {}

private:
    static constexpr Vector3 MOUTH{0, -20, 0};

    void OnDisable() override;
    void StartSpell() override { Cast("CoDogAnimation", CoDogAnimation()); }
    Routine CoDogAnimation();
    Routine CoSpit(Lease<BubbleWidget> target, int color);
    void CreateDrool();
    void RecycleDrool();

    Lease<GameObject> mDrool;
};

REGISTER_TYPE(DogAIHandler, EntityAIHandler, "DogAIHandler") {}

void DogAIHandler::OnDisable() {
    RoamingCreature::OnDisable();
    // Clears up after a dog that is put away in mid-spit, when the routine may not get to its own
    // RecycleDrool.
    RecycleDrool();
}

Routine DogAIHandler::CoDogAnimation() {
    co_await CoWindUp(0.3f, Sound::SpellDrool);
    // This also proves that a level is being played, which the calls through main() and Board()
    // below depend on.
    if (!IsOnBoard(mBubbleParent)) co_return;
    SharedList<int> colors;
    BubblePuzzle::main()->BossAIBubble_GetRemainColor(colors);
    const int color = PickRandom(colors);
    BubbleList bubbles;
    Board()->GetRemainNormalBubbles(bubbles, TARGET_ROW_OFFSET, color, true);
    // Leaves before the drool is created, so there is nothing to recycle.
    if (bubbles.empty()) co_return;

    CreateDrool();
    if (mDrool) co_await CoSpit(PickRandom(bubbles), color);
    // Runs however CoSpit ends, its early return included.
    RecycleDrool();
    co_await CoroutineTool::waitForSeconds_0_6;
}

Routine DogAIHandler::CoSpit(Lease<BubbleWidget> target, int color) {
    co_await CoroutineTool::waitForSeconds_0_12;
    if (!mDrool || !IsOnBoard(target)) co_return;
    // The drool swells from 0.1 to 0.22 seconds and lands at 0.3, so the wait of 0.42 outlasts
    // both tweens.
    BeginMotion(mDrool.ref())
        .Append(Tweens::Move(mDrool->transform(), target->transform()->position(), 0.3f))
        .Insert(0.1f, Tweens::Scale(mDrool->transform(), Vector3(2), 0.12f));
    co_await CoroutineTool::waitForSeconds_0_42;

    if (const auto panel = mDrool ? mDrool->GetComponent<UIPanel>() : nullptr) TwirlaExtension::DOFade(panel, 0, 0.2f);
    // The target may have popped or changed its nature while the drool flew; it is then left as it
    // is.
    if (IsOnBoard(target) && target->GetIsNormal()) {
        CrossBoard::CreateVaryBubble(target.ref(), color);
        target->AnimationWaterBombPang();
    }
    co_await CoroutineTool::waitForSeconds_0_2;
}

void DogAIHandler::CreateDrool() {
    mDrool = Spawn(mBubbleParent->mEffectBoard, "addons/parvos/DroolShape");
    if (!mDrool) return;
    const Ref<Transform> drool = mDrool->transform();
    drool->SetPosition(transform()->position());
    // The world position has to be set first, since MOUTH is added in the local units of the
    // drool's parent.
    drool->SetLocalPosition(drool->localPosition() + MOUTH);
    if (const auto panel = mDrool->GetComponent<UIPanel>()) {
        // The last spit faded the panel to 0. A fade still running has to end before the alpha is
        // restored, or it would pull it down again.
        Tweens::Kill(panel);
        panel->SetAlpha(1);
    }
}

void DogAIHandler::RecycleDrool() {
    if (!mDrool) return;
    TwirlaExtension::TwirlaKill(mDrool.ref());
    GreenRecycle(mDrool);
}
