/*
 * Registers the level controller's scene fields, ties its life to the running screen, and gives
 * its other code guards for routines and script events. Awake publishes the controller before it
 * sets up the board, the touch input and the guide; OnDestroy takes the touch input back. Raise
 * sends an event through LevelSurvives, which tells whether the same level is still there
 * afterwards.
 */
#include "puzzle/bubble_puzzle.h"

#include "foundation/coroutine_tool.h"
#include "foundation/rects.h"
#include "widgets/events/ui_camera.h"

REGISTER_TYPE(BubblePuzzle, Component, "BubblePuzzle") {
    type.Field("kCrossControl", &PuzzleScene::kCrossControl)
        .Field("kSpinnerBoard", &PuzzleScene::kSpinnerBoard)
        .Field("kEffectBoard", &PuzzleScene::kEffectBoard)
        .Field("kGreatBoard", &PuzzleScene::kGreatBoard)
        .Field("kDropPosition", &PuzzleScene::kDropPosition)
        .Field("kComboControl", &PuzzleScene::kComboControl)
        .Field("kGainStarBoard", &PuzzleScene::kGainStarBoard)
        .Field("kGoldBoard", &PuzzleScene::kGoldBoard)
        .Field("kBallCount", &PuzzleScene::kBallCount)
        .Field("kCoinsPosition", &PuzzleScene::kCoinsPosition)
        .Field("kSilverItemPosition", &PuzzleScene::kSilverItemPosition)
        .Field("kRabbitBoard", &PuzzleScene::kRabbitBoard)
        .Field("kRibbonControl", &PuzzleScene::kRibbonControl)
        .Field("kRadishBoard", &PuzzleScene::kRadishBoard)
        .Field("kDIRECTION", &PuzzleScene::kDIRECTION)
        .Field("kShooterBoard", &PuzzleScene::kShooterBoard)
        .Field("kShooterUpDown", &PuzzleScene::kShooterUpDown)
        .Field("kCurrentPosition", &PuzzleScene::kCurrentPosition)
        .Field("kNextPosition", &PuzzleScene::kNextPosition)
        .Field("kThirdPosition", &PuzzleScene::kThirdPosition)
        .Field("kLeftPosition", &PuzzleScene::kLeftPosition)
        .Field("kBallChangePosition", &PuzzleScene::kBallChangePosition)
        .Field("kLeftWall", &PuzzleScene::kLeftWall)
        .Field("kRightWall", &PuzzleScene::kRightWall)
        .Field("itemForm", &PuzzleScene::itemForm)
        .Field("itemCancel", &PuzzleScene::itemCancel)
        .Field("itemChange", &PuzzleScene::itemChange)
        .Field("kBombItemPosition", &PuzzleScene::kBombItemPosition)
        .Field("kRocketItemPosition", &PuzzleScene::kRocketItemPosition)
        .Field("kRainbowItemPosition", &PuzzleScene::kRainbowItemPosition)
        .Method("Skip", &BubblePuzzle::Skip);
}

void BubblePuzzle::Awake() {
    // Published first, so that whatever the calls below reach can already find the controller.
    sMain = this;
    Service<RunningPuzzle>::Provide(this);
    grid = kCrossControl->GetComponent<CrossBoard>();
    if (W4UI2DParent::VexilCamera) mCam = W4UI2DParent::VexilCamera->cachedCamera();
    // The address of a member is handed over, so OnDestroy must take it back before the
    // controller's memory goes.
    TouchInputProvider::RegisterTouch(&mTouchCtrl, this);
    CreateGuideBalls();
    BubbleWingInit();
}

void BubblePuzzle::OnDestroy() {
    TouchInputProvider::UnregisterTouch(&mTouchCtrl);
    // Only a sped-up clock is put back; a scale below 1, such as a pause at 0, is left as it is.
    if (Time::timeScale() > 1) Time::SetTimeScale(1);
}

Ref<GameObject> BubblePuzzle::GetRewardAnchor(int bubbleType) const {
    switch (bubbleType) {
        case BubbleType::GoldCoin: return kCoinsPosition;
        case BubbleType::SilverKey: return kSilverItemPosition;
        case BubbleType::BombBubble: return kBombItemPosition;
        case BubbleType::RocketBubble: return kRocketItemPosition;
        case BubbleType::RainbowBubble: return kRainbowItemPosition;
        default: return kEffectBoard;
    }
}

RoutineHandle BubblePuzzle::Boost(const std::string& name, Routine routine) {
    return CoroutineToolX::X_StartBoostCoroutine(this, name, std::move(routine));
}

void BubblePuzzle::RunAnimation(RunningAnimations& list, Ref<BubbleWidget> bubble, Routine routine) {
    // Entries whose bubble is gone are cleared at each addition, which keeps the list from growing
    // throughout a long level.
    std::erase_if(list, [](const RunningAnimation& animation) { return !animation.bubble; });
    list.push_back({StartCoroutine(std::move(routine)), bubble});
}

bool BubblePuzzle::Raise(const std::string& event, const EventBus::Arguments& arguments) {
    return LevelSurvives([&] { EventBus::Raise(event, arguments); });
}

bool BubblePuzzle::LevelSurvives(const Callback& call) {
    // The call may load another level or destroy this controller, so the serial is copied
    // beforehand. If 3 has become 4, the level was abandoned, even if a new one is already in
    // play.
    const unsigned serial = mLevelSerial;
    call();
    return objectId().IsAlive() && serial == mLevelSerial;
}

Vector3 BubblePuzzle::ToTopSticker(Vector3 worldPoint) const {
    return {Vector2(grid->TopSticker->transform()->InverseTransformPoint(worldPoint)), 0};
}

bool BubblePuzzle::IsOnScreen(Ref<Transform> object, float side) const {
    const Vector3 corner = ToTopSticker(object->position());
    // The comparison takes place in the space of TopSticker, so the side is measured in its units
    // and not the world's. A corner at (2, 3) with a side of 1 covers x from 2 to 3 and y from 3
    // to 4.
    return Overlaps(mTouchCtrl.mTouchBoard, {corner.x, corner.y, side, side});
}
