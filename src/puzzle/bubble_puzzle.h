// ConstraitTouchBoard keeps its spelling, so that it keeps one name wherever it is spoken of.
// The controller of a level, from its layout to its win or loss. puzzle_scene.h describes the screen that it needs.
// Each group of members below is defined in the file that heads it.
//
// The scripts hear events at once, and may load another level from any of them. That stops every routine of the
// controller, so code that goes on after an event first checks what Raise returned.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/grid/cross_board.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/puzzle_states.h"
#include "puzzle/shooter/color_dealer.h"
#include "puzzle/shooter/touch_control.h"
#include "puzzle/turn/combo_pop_score.h"
#include "puzzle/turn/pumps.h"
#include "puzzle/tutorial/tutorial_data.h"

class Camera;
class FingerTutorial;
class GuideAreaHandler;
class Qfx7_COMPLIMENT;
class ShotWalls;
class UILabel;
class UISprite;
class UISpriteAnimation;
struct Booster;

// Where the shot that is aimed or in flight lands.
struct ParkingStateInfo {
    BlockPoint mParkingPoint;
    // The point of impact, in the board's space.
    Vector3 mParkingPosition;
};

class BubblePuzzle final : public Component, public PuzzleScene, public BubblePredicates, public RunningPuzzle {
public:
    using CONTROL_T = TouchControl;
    using Callback = std::function<void()>;

    // How many of the lowest rows decide the colours in play.
    static constexpr int mCalculateColorLineCount = 8;
    // The sound index that makes a widget's animation play its sound.
    static constexpr int WITH_SOUND = 1;

    // Empty while no puzzle screen lives.
    static Ref<BubblePuzzle> main() { return sMain; }
    // The Lua module "BubblePuzzle".
    static void Register();

    // bubble_puzzle.cpp
    bool GetIsGameStart() const { return mIsGameState == GAME_STATE::PLAY; }
    bool GetIsGamePending() const { return mIsGameState == GAME_STATE::PENDING; }
    // Runs the routine on the controller, which logs its failure under the name.
    RoutineHandle Boost(const std::string& name, Routine routine);
    // Whether a square of that side, with its lower left corner at the object, overlaps the aiming area.
    bool IsOnScreen(Ref<Transform> object, float side) const;

    Ref<CrossBoard> GetBoard() const override { return grid; }
    Ref<GameObject> GetEffectBoard() const override { return kEffectBoard; }
    Ref<GameObject> GetGreatBoard() const override { return kGreatBoard; }
    Ref<GameObject> GetRewardAnchor(int bubbleType) const override;
    Rect GetTouchBoard() const override { return mTouchCtrl.mTouchBoard; }
    bool IsInPlay() const override { return GetIsGameStart(); }

    // level/setup.cpp
    // The index counts from 0 in the current package.
    void LoadLevel(int index);
    void GameStart() { mIsGameState = GAME_STATE::PLAY; }
    void ClearBubbleBoard();

    // level/ending.cpp
    // Ends the clear sequence at once, with the score that it would have given.
    void Skip();
    // After a loss: more moves, and up to two rockets.
    void ContinueGame(int moves, int boosters);

    // level/radish_award.cpp
    void ShowAwardRadishBoard(bool isActive);

    // turn/turn.cpp
    // With `isClearPump`, a cleared level also readies the clear pump.
    bool IsClear(bool isClearPump);
    bool IsFailLevel() const { return remainCount <= 0; }
    // The last turn has run to its end, and no shot has been released since.
    bool IsBetweenTurns() const { return mCurrentPump == &mIdlePump && mShooterState == ShooterState::Stay; }

    // turn/rotary_wheels.cpp
    // Turns the wheels that are on the screen by one step.
    void SetRotaryWheelBubble();
    // Drops whatever has lost its hold, without the turn waiting for it.
    void SetRotaryUnlinkBubbles();

    // shooter/touch_control.cpp
    // Does nothing while a continue is feeding the queue.
    void ExternalSetShooterState(ShooterState state);

    // shooter/aim.cpp
    // Both positions are in the world. The aim stays at least 10 degrees above the horizontal.
    void SetShooterDirection(Vector3 touchPos, Vector3 startPos);
    // Notes the present aim, and lays out the guide and works out the flight for the aim that a release would fire.
    void DirectionMove(Ref<BubbleWidget> shot);
    // Forgets the aims before the present one, so that the next release fires the next aim as it is.
    void ForgetAimHistory() { prevShooterDirection = prev2ShooterDirection = Vector3(0); }
    void DirectionActive(bool isActive, Ref<BubbleWidget> shot = {});
    // Empty while no dot is counted.
    Ref<GameObject> LastGuideDot() const;

    // shooter/queue.cpp
    // Swaps the current and the next bubble; forced, also before play has started.
    void BallChange(bool isForce);

    // shooter/booster_shot.cpp
    // Loads a booster, or lightning, which no button offers. False when the shooter is busy.
    bool CreateItemShooter(int type, bool isActiveCancel = true);
    void ItemCancel();
    // 0 when no booster is loaded.
    int CurrentItemType() const;
    bool IsItemActive(int type) const { return IsItemBubble(type) && type == CurrentItemType(); }
    bool IsUnlocked(const Booster& booster) const;
    // Refreshes the booster buttons.
    void SetItemActiveCallback();

    // match/match.cpp
    // What the end of a widget's animation does. A pop reports to the turn, scores and is recycled; Match2 is for
    // a bubble that stays, Match3 scores nothing, and Leaves only recycles.
    BubbleWidget::ReturnPoint CoAnimationMatchCompleteFunc();
    BubbleWidget::ReturnPoint CoAnimationMatch2CompleteFunc();
    BubbleWidget::ReturnPoint CoAnimationMatch3CompleteFunc();
    static BubbleWidget::ReturnPoint CoAnimationLeavesCompleteFunc();

    // match/drop.cpp
    // Flies a widget from where it is to the cell that its record names.
    void FlyToCell(Ref<BubbleWidget> bubble, Vector3 worldStart);

    // tutorial/tutorial_steps.cpp
    void StartTuto(Ref<FingerTutorial> fingerTutor, int step);
    void CloseTutorial() { mTutorialCoroutine.Stop(); }
    void CheckItemTutorial();
    // Aims at a point in the world.
    void TutorialGuide(Vector3 pos);

    // creatures/
    // Gives every creature its opening set-up (true) or its turn (false).
    void BossAIBubble_CheckRound(bool initOrRound);
    void BossAIBubble_Wing(Ref<BubbleWidget> bubbleItem);
    void BossAIBubble_Replacement(Ref<BubbleWidget> left, Ref<BubbleWidget> right);
    void BossAIBubble_Expo(Ref<BubbleWidget> bubble, float expo);
    void BossAIBubble_Bouncing(Ref<BubbleWidget> bubble, Vector3 inNormal);
    void BossAIBubble_DeadGrid(Ref<BubbleWidget> bubbleItem) override;
    void BossAIBubble_GetRemainColor(SharedList<int>& remainColor) const;
    // Turns the tree demons' eyes along the aim, while the guide has a dot.
    void BossAIBubble_EyeFromShoot();

    Ref<CrossBoard> grid;
    BubbleData::LevelPtr mCurrentLevel;
    // The edges of the board's drawing area.
    int minX = -5, maxX = 5, maxY = 5;

    GAME_STATE mIsGameState = GAME_STATE::PLAY;
    int remainCount = 0;
    // The shots that have parked.
    int moveCount = 0;
    ComboPopScore mComboScore;

    ShooterState mShooterState = ShooterState::Stay;
    BallChangeState mBallChangeState = BallChangeState::None;
    // The current slot is empty from a shot until its match.
    Ref<BubbleWidget> mShooter;
    Ref<BubbleWidget> mNextShooter;
    // A loaded booster takes the place of the current bubble, from its loading until its match.
    Ref<BubbleWidget> mItemShooter;
    // The shot, in flight or parked, until its match. Empty once it is lost.
    Ref<BubbleWidget> moveShooter;

    CONTROL_T mTouchCtrl{*this};
    Vector3 mShooterDirection{0, 1, 0};
    // The flight, in the world.
    std::vector<Vector3> mLeadMovePath;
    ParkingStateInfo mParkingState;

    // What the bonus for unused moves has added to the score of the level so far.
    int ClearBonus() const { return mClearBonus; }

private:
    friend TouchControl;
    friend GamePump;
    friend IdlePump;
    friend MatchPump;
    friend CloudPump;
    friend CreateBubblePump;
    friend EndPump;
    friend ClearStatePump;
    friend FailPump;
    friend class MatchEffect;

    enum class RabbitPose { Idle, Ready, Shoot, Happy };
    struct RunningAnimation {
        RoutineHandle routine;
        Lease<BubbleWidget> bubble;
    };
    using RunningAnimations = std::vector<RunningAnimation>;

    // bubble_puzzle.cpp
    void Awake() override;
    void OnDisable() override { mBoardCoroutine.Stop(); }
    void OnDestroy() override;
    // Both are false when a script has ended or replaced the level meanwhile.
    bool Raise(const std::string& event, const EventBus::Arguments& arguments = {});
    bool LevelSurvives(const Callback& call);
    void RunAnimation(RunningAnimations& list, Ref<BubbleWidget> bubble, Routine routine);
    Vector3 ToTopSticker(Vector3 worldPoint) const;

    static inline Ref<BubblePuzzle> sMain;
    // Goes up whenever a level is abandoned.
    unsigned mLevelSerial = 0;

    // level/setup.cpp
    void BoardHighYInit();
    void Init();
    void AbandonLevel();
    void InitEffectBoard();
    void InitBoard();
    Routine CoGenerateBoard();
    void GenerateBoard();

    // The level's row that becomes the top row of the board.
    int mBoardHighY = 0;
    int mInitCount = 0;
    // The level's number when it was loaded, which decides the unlocked boosters.
    int mUnlockLevel = 0;

    // level/hud.cpp
    void BubbleWingInit();
    void ResetHud();
    void OnRemainCount();
    void OnMoveLeft();
    static void PlayBanner(Ref<Qfx7_COMPLIMENT> banner, Vector3 position);
    void OnClearRemainCount(int value);
    void AnimateTitleBoardFade(bool isFadeIn);
    void PlayRabbitAnimation(RabbitPose pose);
    Routine CoRabbitAnimation();
    Routine CoAnimationRabbitFadeOut();

    Ref<UILabel> mRemainCount;
    Ref<UILabel> mComboText;
    Ref<BubbleProgress> mBubProgress;
    Ref<UISpriteAnimation> mRabbitAnim;

    // level/ending.cpp
    void ExecuteBonusTime();
    Routine CoClearStart();
    Routine CoClearAnimation();
    Ref<BubbleWidget> TakeBonusBubble();
    void LaunchBonusBubble(int soundIndex);
    BubbleWidget::ReturnPoint CoClearAnimationCompleteFunc(bool isLast);
    void EndGame();
    void ExecuteFail();
    Routine CoExecuteFail();
    Routine CoContinueAddItem(int count);

    bool mIsClearStarted = false;
    int mClearBonus = 0;
    RunningAnimations mClearCoroutines;

    // level/radish_award.cpp
    void CountMissForAward();
    void OpenRadishBoard();
    Routine CoAnimateRadishPopup(int itemId);

    // The shots in a row that matched nothing; they count from this tick on.
    int mShooterAwardCount = 0;
    std::int32_t mRadishAwardTick = 0;

    // turn/turn.cpp
    void GameGoMatch();
    Routine CoPump();
    bool IsAllBubbleStable() const { return mComboScore.matchBubbles.empty(); }
    void BoardPosition(bool isStart, Callback done);
    Routine CoBoardPosition(bool isStart, Callback done);
    // Starts the board toward its line, and gives the seconds that this takes.
    float ScrollBoard(bool fromBelow);

    IdlePump mIdlePump{*this};
    MatchPump mMatchPump{*this};
    CloudPump mCloudPump{*this};
    CreateBubblePump mCreatePump{*this};
    EndPump mEndPump{*this};
    ClearStatePump mClearPump{*this};
    FailPump mFailPump{*this};
    GamePump* mCurrentPump = &mIdlePump;
    RoutineHandle mBoardCoroutine;
    // Until the board has slid in.
    bool mIsStart = false;

    // turn/score.cpp
    // False like Raise, since a score may gain a star.
    bool AddScore(int amount);
    void SetPopCombo();
    void SetDropCombo(float offsetTime);
    Routine CoPopComboAnimation(int bonus);
    Routine CoDropComboAnimation(int bonus, float offsetTime);
    void AwardCombo(int bonus, Vector3 point, int bubbleCount);
    Routine CoPraise(int grade, Vector3 point);

    // The word of praise that is showing.
    Lease<Qfx7_COMPLIMENT> mPraise;

    // turn/reactions.cpp
    // Gives the seconds that the turn waits for the clouds.
    float CloudBubble();
    void CreateBubble(int fromType, int toType);
    void MoveCreator(Ref<BubbleWidget> creator, BlockPoint to);
    void ChangeMorphBubble();
    void ChangeGhostBubble();
    void ChangeSpikeBubble();
    void ChangeWaterBombBubble(bool isLoop);
    void ChangeColorCopyBubble(bool isLoop);

    // turn/rotary_wheels.cpp
    Routine CoRotaryWheelPump();
    void SetRotaryUnlinkHitBubble(Ref<BubbleWidget> bubble);

    // shooter/touch_control.cpp
    void Update() override;
    void ConstraitTouchBoard();
    Vector3 ScreenPointToLocal(Vector2 point) const;
    void MoveFast();
    void MouseTouch();
    void ReleaseAim();
    // Where a release would send the shot, if the aim had been still for so long; empty when it would fire nothing.
    std::optional<Vector3> ReleasedDirection(float stillSeconds) const;
    void ExcludeParkSetShooterState(ShooterState state);
    Ref<BubbleWidget> AimedShot() const { return mItemShooter ? mItemShooter : mShooter; }

    Ref<Camera> mCam;
    // How long the aim has been still.
    float mTouchTime = 0;

    // shooter/aim.cpp
    void CreateGuideBalls();
    Vector3 ShotOrigin() const;
    float TopLine() const;
    ShotWalls Walls(float reachAbove) const;
    // World x of the two walls, as the centre of a bubble meets them: of the board's, or of those drawn where they
    // stand further in.
    std::pair<float, float> WallsInWorld() const;
    BlockPoint CellAt(Vector3 worldPoint) const;
    void AddGuideDot();
    Ref<Transform> GuideDot(int index) const;
    // Gives the number of dots placed.
    int PlaceGuideDots();
    int PlaceGuideLeg(int index, Vector3 from, Vector3 to);
    // The point is in the space of TopSticker.
    void PutGuideDot(int index, Vector3 point);
    Vector3 RocketEnd() const;
    void ShowGuideArea(BlockPoint point, Ref<BubbleWidget> shot);
    void GuideAreaActive(bool isActive);
    void HideGuide();
    void GetRocketArea(PointList& list) const;

    // The last two distinct aims; zero when there was none.
    Vector3 prevShooterDirection;
    Vector3 prev2ShooterDirection;
    std::vector<Ref<UISprite>> mLeadDirections;
    int mDirectionCount = 0;
    std::vector<Ref<GuideAreaHandler>> mGuideAreas;

    // shooter/flight.cpp
    void SetParkingPosition();
    void Shoot();
    Routine CoShoot();
    void FireRocket();
    // True when the shot has met a bubble that stops it.
    bool CollectPassedBubbles(Vector3 worldPoint);
    void Collect(Ref<BubbleWidget> bubble, const std::string& routineName, BubbleWidget::ReturnPoint done);
    void Land();
    void Park();

    // The points of the flight at which it meets a wall.
    std::vector<std::size_t> mBounceSound;
    int reflectCount = 0;
    // The shots fired, for the booster tutorial; -1 once that is spent.
    int commonShootCount = 0;

    // shooter/queue.cpp
    static float GetIsShootScale();
    static float GetIsNextScale();
    static void SetReadyEffect(Ref<BubbleWidget> bubble, bool isActive);
    void InitShooter();
    Ref<BubbleWidget> MakeShooter(BubbleData::Bubble record) const;
    void PutInCurrentSlot(Ref<BubbleWidget> bubble);
    void PutInNextSlot(Ref<BubbleWidget> bubble);
    // Brings the current bubble over from the next slot.
    void MoveUpShooter();
    // The colours of the lowest rows or, when the board has none, the level's.
    ColorList RemainColors() const;
    void GenerateShooter(bool startGame);
    void CreateShooter(bool startGame, const ColorList& colors);
    void CreateNextShooter(bool startGame, const ColorList& colors, bool bEdge);
    void CheckRemainColorShooter();
    void CheckActiveShooter();
    void PushShooter(BubbleData::Bubble item);
    void AddMove(int addMoveCount);
    std::string SwapTweenId();

    ColorDealer mDealer;

    // shooter/booster_shot.cpp
    void MoveQueueAside();
    void BringQueueBack();
    void ShowBoosterButtons(bool isLoaded, bool isActiveCancel);
    // Tells the scripts that the loaded booster is spent; false like Raise.
    bool UseItem();

    // The records that the queue had when the booster was loaded.
    BubbleData::BubblePtr mShooterBubble;
    BubbleData::BubblePtr mNextShooterBubble;
    // A fired booster belongs to its flight and its pop, and no longer to its slot.
    bool mIsItemFired = false;

    // match/match.cpp
    void Match();
    // Gives the number of bubbles matched.
    int ResolveShot(Ref<BubbleWidget> shot);
    void TouchNeighbor(Ref<BubbleWidget> shot, Ref<BubbleWidget> neighbor, BubbleList& queue);
    void BreakLeaves(BlockPoint cell, float delay);
    void CoSpikeBubble(Ref<BubbleWidget> shot);
    void BounceBubbles();

    // match/drop.cpp
    UnlinkedBubbles GetUnlinkBubbles(int parkingY);
    void SetUnlinkBubbles();
    // Gives the delay of the last drop, or 0.
    float Drop(UnlinkedBubbles unlinked);
    // Gives the seconds until the bubble has faded.
    float DropBubble(const DroppingBubble& dropping, float delay);
    // Drops all that is left on the board, and gives the seconds until it has faded.
    float CoDropBubble();
    BubbleWidget::ReturnPoint CoDropBubbleCompleteFunc();
    void AnimationWing(UnlinkedBubbles& unlinked);

    RunningAnimations mDropCoroutines;

    // tutorial/tutorial_steps.cpp
    // Both are false like Raise.
    bool ShowTutorial(int step);
    bool GameStartTutorial() { return ShowTutorial(TutorialData::OPENING_STEP); }
    void ShowItemPopupTutorial();
    Routine CoStartTutorial(Ref<FingerTutorial> fingerTutor, int step);
    std::vector<Ref<GameObject>> TutorialTargets(const TutorialData::Tutorial& tutorial) const;
    std::vector<Ref<GameObject>> GetGridPointsGameObject(std::span<const BlockPoint> points) const;
    void CoStartTutorialCompleteCallback(const TutorialData::Tutorial& tutorial, ShooterState prevShooterState);

    RoutineHandle mTutorialCoroutine;
};
