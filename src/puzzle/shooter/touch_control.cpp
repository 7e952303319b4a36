// From the finger to the shot: the touch handler, and the update that acts on what it recorded.
#include "puzzle/shooter/touch_control.h"

#include "foundation/rects.h"
#include "puzzle/bubble_puzzle.h"
#include "ui/animation/looping.h"
#include "widgets/events/ui_camera.h"

namespace {

// A widget with this tag lets a touch through to the aim.
constexpr std::string_view AIM_THROUGH_TAG = "TreeStump";
constexpr float UNAIMED_BAND = 140;
constexpr float FAST_SLIDE = 2;
constexpr float RELEASE_SECONDS = 0.15f;
constexpr float WILDEST_RELEASE_DEGREES = 30;

float GetAngle(Vector3 direction1, Vector3 direction2) {
    return std::acos(std::clamp(glm::dot(direction1, direction2), -1.0f, 1.0f)) * RAD_TO_DEG;
}

}  // namespace

bool TouchControl::OnTouchBegin(int fingerId, Vector2 pos) {
    if (mPuzzle.remainCount <= 0 || !Contains(mTouchArea, mPuzzle.ScreenPointToLocal(pos))) return false;
    if (const auto selected = UICamera::selectedObject(); selected && selected->tag() != AIM_THROUGH_TAG) return false;
    // A second finger is taken too, and so kept from other handlers, but only the tracked one places the aim.
    if (GetIsMouseButtonUp()) {
        NotePlace(pos);
        mLastPos = pos;
        mTouchIndex = fingerId;
        OnMouseButtonDown();
    }
    return true;
}

void TouchControl::OnMouseButtonDown() {
    // A new touch forgets an abandoned aim, which the release of a plain tap would otherwise go back to.
    mPuzzle.ForgetAimHistory();
    mPuzzle.AnimateTitleBoardFade(false);
    mPuzzle.PlayRabbitAnimation(BubblePuzzle::RabbitPose::Ready);
    mPuzzle.mTouchTime = 0;
    AnimateUpDown::Stop(mPuzzle.kShooterUpDown);
    mPuzzle.kShooterUpDown->transform()->SetLocalPosition({0, -10, 0});
}

void TouchControl::OnTouchMove(int fingerId, Vector2 pos) {
    if (fingerId != mTouchIndex) return;
    NotePlace(pos);
    mLastPos = pos;
}

// Only the tracked finger's lift decides the release: where it lifts, and the shooter's answer to it.
void TouchControl::OnTouchEnd(int fingerId, Vector2 pos) {
    if (fingerId != mTouchIndex) return;
    mTouchIndex = NO_FINGER;
    NotePlace(pos);
    mPuzzle.mTouchTime = 0;
    if (!mIsTouchArea) mPuzzle.PlayRabbitAnimation(BubblePuzzle::RabbitPose::Idle);
    mPuzzle.kShooterUpDown->transform()->SetLocalPosition(Vector3(0));
    AnimateUpDown::Create(mPuzzle.kShooterUpDown, 1.2f, 0.2f, {0, 4, 0});
    mPuzzle.AnimateTitleBoardFade(true);
}

void TouchControl::NotePlace(Vector2 pos) {
    mIsTouchArea = Contains(mTouchBoard, mPuzzle.ScreenPointToLocal(pos));
}

void BubblePuzzle::ConstraitTouchBoard() {
    const RectInt& drawn = grid->mDrawArea;
    const Rect area{ToFloat(drawn.x), ToFloat(drawn.y), ToFloat(drawn.width), ToFloat(drawn.height)};
    mTouchCtrl.mTouchArea = area;
    mTouchCtrl.mTouchBoard = {area.x, area.y + UNAIMED_BAND, area.width, area.height - UNAIMED_BAND};
}

// As if TopSticker were where it was when the touch rectangles were measured.
Vector3 BubblePuzzle::ScreenPointToLocal(Vector2 point) const {
    Vector3 local = ToTopSticker(mCam->ScreenToWorldPoint({point, 0}));
    local.y -= grid->mDrawParentOrigPosition.y - grid->TopSticker->transform()->localPosition().y;
    return local;
}

void BubblePuzzle::ExternalSetShooterState(ShooterState state) {
    if (mShooterState != ShooterState::Wait) mShooterState = state;
}

void BubblePuzzle::ExcludeParkSetShooterState(ShooterState state) {
    if (mShooterState != ShooterState::Park) mShooterState = state;
}

void BubblePuzzle::Update() {
    if (remainCount <= 0 || mBallChangeState == BallChangeState::Change) return;
    // A shot that was in flight when the level was won still has its turn.
    if (mShooterState == ShooterState::Park) return Park();
    if (mIsClearStarted || IsClear(false)) return;

    if (mShooterState == ShooterState::Stay) {
        if (mShooter) MouseTouch();
    } else if (mShooterState == ShooterState::Move) {
        if (mShooter && mTouchCtrl.mIsTouchArea) return Shoot();
        mShooterState = mShooter ? ShooterState::Stay : ShooterState::None;
    } else if (mShooterState == ShooterState::None) {
        MoveFast();
    }
}

// A finger on the board speeds up its slide at the start of a level, for as long as it is down.
void BubblePuzzle::MoveFast() {
    if (GetIsGamePending() && mTouchCtrl.GetIsMouseButtonDown(TouchControl::AIMING_FINGER)) {
        if (mTouchCtrl.mIsTouchArea) Time::SetTimeScale(FAST_SLIDE);
    } else if (Time::timeScale() > 1) {
        Time::SetTimeScale(1);
    }
}

void BubblePuzzle::MouseTouch() {
    if (NearlyEqual(mShooterDirection, prevShooterDirection)) mTouchTime += Time::deltaTime();
    if (mTouchCtrl.GetIsMouseButtonUp()) {
        if (GuideDot(0)->gameObject()->activeSelf()) ReleaseAim();
        return;
    }
    if (!mTouchCtrl.GetIsMouseButtonDown(TouchControl::AIMING_FINGER)) return;
    if (!mTouchCtrl.mIsTouchArea) return HideGuide();
    SetShooterDirection(mCam->ScreenToWorldPoint({mTouchCtrl.mLastPos, 0}), kCurrentPosition->transform()->position());
    DirectionMove(AimedShot());
}

void BubblePuzzle::ReleaseAim() {
    HideGuide();
    const auto released = ReleasedDirection(mTouchTime);
    if (!released) return;
    mShooterDirection = *released;
    if (AimedShot()->GetIsNormal()) SetParkingPosition();
    mShooterState = ShooterState::Move;
}

// A finger slips as it lifts, so the last change of the aim is undone; after a wild one nothing is fired.
std::optional<Vector3> BubblePuzzle::ReleasedDirection(float stillSeconds) const {
    if (prev2ShooterDirection == Vector3(0) || stillSeconds >= RELEASE_SECONDS) return mShooterDirection;
    if (GetAngle(mShooterDirection, prev2ShooterDirection) > WILDEST_RELEASE_DEGREES) return {};
    return prev2ShooterDirection;
}
