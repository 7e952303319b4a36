// The puzzle's side of the tutorials: when a step is due, what it points at, and what closing it does.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "foundation/log/debug_util.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/shooter/boosters.h"
#include "puzzle/tutorial/finger_tutorial.h"

namespace {

// What "ZANDROVE_PUZZLE_READY" carries.
constexpr int READY_WITHOUT_TUTORIAL = 700;
constexpr int READY_AFTER_TUTORIAL = 100;

// Neither zero nor above the limit, so both checks below fail while the count holds it.
constexpr int HOOK_SPENT = -1;
// The comparison is strict: a count of 4 changes nothing, 5 ends the hook.
constexpr int SHOTS_UNTIL_HOOK_EXPIRES = 4;
// Among the points of a step, it stands for the current bubble.
constexpr BlockPoint SHOOTER_POINT{-1, -1};

bool IsBoosterLevel() {
    return std::ranges::any_of(BOOSTERS, &Booster::IsTaughtNow);
}

}  // namespace

// Level 3 at step 0 has a row, so the sound plays and the tutorial event carries 0. Level 4 has
// none: the sound plays and the ready event carries 700. Level 27 at step 2 shows its tutorial
// without the sound.
bool BubblePuzzle::ShowTutorial(int step) {
    const bool exists = TutorialData::GetTutorial(BubbleGlobal::LevelIndex, step) != nullptr;
    if (!exists || step == TutorialData::OPENING_STEP) AudioSourceMgr::PlaySound(Sound::Ready);
    return exists ? Raise("ZANDROVE_INIT_TUTORIAL", {step}) : Raise("ZANDROVE_PUZZLE_READY", {READY_WITHOUT_TUTORIAL});
}

void BubblePuzzle::CheckItemTutorial() {
    if (!IsBoosterLevel() || commonShootCount != 0) return;
    // Marked before the step is shown, so a repeated call does not show it again.
    commonShootCount = HOOK_SPENT;
    ShowTutorial(TutorialData::BOOSTER_STEP);
}

// Shows nothing itself. It only gives up the hook, on a release of the button, once enough shots
// have gone by.
void BubblePuzzle::ShowItemPopupTutorial() {
    if (IsBoosterLevel() && commonShootCount > SHOTS_UNTIL_HOOK_EXPIRES && mTouchCtrl.GetIsMouseButtonUp()) {
        commonShootCount = HOOK_SPENT;
    }
}

void BubblePuzzle::StartTuto(Ref<FingerTutorial> fingerTutor, int step) {
    // Whatever tutorial is still open or waiting goes first, so the handle below belongs to the
    // newest one.
    CloseTutorial();
    mTutorialCoroutine = StartCoroutine(CoStartTutorial(fingerTutor, step));
}

Routine BubblePuzzle::CoStartTutorial(Ref<FingerTutorial> fingerTutor, int step) {
    while (mShooterState == ShooterState::Wait) co_await NextFrame{};
    // Looked up after the wait, so the level index is the one in force now. The overlay is checked
    // here for the same reason.
    const auto* tutorial = TutorialData::GetTutorial(BubbleGlobal::LevelIndex, step);
    if (!tutorial || !fingerTutor) co_return;
    fingerTutor->mTutorial = *tutorial;
    fingerTutor->mShooterState = mShooterState;
    fingerTutor->SetData(TutorialTargets(*tutorial), [self = Ref(this)](const auto& closed, ShooterState state) {
        if (self) self->CoStartTutorialCompleteCallback(closed, state);
    });
}

// The finger takes the first entry and the mask the second, which is why the buttons are listed
// twice. The sweeps give one target, and so never open the mask.
std::vector<Ref<GameObject>> BubblePuzzle::TutorialTargets(const TutorialData::Tutorial& tutorial) const {
    const std::string_view arrow = tutorial.arrowType;
    if (arrow == "guide" || arrow == "shooter") return {kCurrentPosition};
    if (arrow == "guide2") return {kLeftPosition};
    if (arrow == "switch") return {kBallChangePosition, kBallChangePosition};
    if (arrow == "bomb") return {kBombItemPosition, kBombItemPosition};
    if (arrow == "rainbow") return {kRainbowItemPosition, kRainbowItemPosition};
    if (arrow == "rocket") return {kRocketItemPosition, kRocketItemPosition};
    if (arrow == "point") return GetGridPointsGameObject(tutorial.points);
    return {};
}

std::vector<Ref<GameObject>> BubblePuzzle::GetGridPointsGameObject(std::span<const BlockPoint> points) const {
    std::vector<Ref<GameObject>> targets;
    for (const BlockPoint point : points) {
        const auto bubble = point == SHOOTER_POINT ? mShooter : grid->Get(point);
        // Empty cells are skipped and later points move up: if the first of three is empty, the
        // finger points at the second.
        if (bubble) targets.push_back(bubble->gameObject());
    }
    return targets;
}

void BubblePuzzle::CoStartTutorialCompleteCallback(const TutorialData::Tutorial& tutorial,
                                                   ShooterState prevShooterState) {
    // Other states are logged but still restored below; None turns into Stay.
    if (prevShooterState != ShooterState::Stay && prevShooterState != ShooterState::None) {
        FWDebugUtil::LogError("error, {0}", NameOf(prevShooterState));
    }
    ExternalSetShooterState(prevShooterState == ShooterState::None ? ShooterState::Stay : prevShooterState);

    if (tutorial.step == TutorialData::BOOSTER_STEP) {
        for (const Booster& booster : BOOSTERS) {
            // The booster goes into the shooter by level number, so the level that teaches it also
            // hands it over.
            if (booster.tutorialLevel == tutorial.num) CreateItemShooter(booster.type);
        }
    } else if (tutorial.step == TutorialData::OPENING_STEP) {
        // The sweeping finger has been steering the aim, so what it left behind is dropped before
        // the player takes over.
        if (tutorial.IsSweep()) ForgetAimHistory();
        // Closing the step makes the swap that it was pointing at.
        if (tutorial.arrowType == "switch") BallChange(true);
        Raise("ZANDROVE_PUZZLE_READY", {READY_AFTER_TUTORIAL});
    }
}

// The finger stands in for a touch: the aim runs from the current bubble's place towards it. With
// no bubble loaded there is nothing to aim.
void BubblePuzzle::TutorialGuide(Vector3 pos) {
    if (!mShooter) return;
    SetShooterDirection(pos, kCurrentPosition->transform()->position());
    DirectionMove(mShooter);
}
