// Where a shot goes, its flight there, and the hand-over to the turn.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/shooter/shot_walls.h"
#include "ui/effects/skins/skins.h"

namespace {

// A shot that would be reflected more often is lost.
constexpr int MOST_REFLECTIONS = 20;
// Point 45 of a path is due after half a second, whatever the frame rate.
constexpr float SECONDS_PER_POINT = 1.0f / 90;
// In world units.
constexpr float ROCKET_RANGE = 2;

int FiringSound(int type) {
    if (BubblePredicates::IsBombBubble(type)) return Sound::ShootBomb;
    return BubblePredicates::IsRainbowBubble(type) ? Sound::ShootRainbow : Sound::Shoot;
}

// An empty cell gives way under any cover; an occupied one only if its bubble can be passed over
// or replaced.
bool GivesWay(Ref<BubbleWidget> cover, Ref<BubbleWidget> bubble) {
    return !bubble || BubblePredicates::IsOvergoType(cover, *bubble->mBubbleInfo) ||
           BubblePredicates::IsReplaceableType(cover, *bubble->mBubbleInfo);
}

}  // namespace

// Walks from the shooter in steps of half a cell's height and records the path in world space,
// with the indices of its wall points. The guide draws this path and CoShoot flies it, so both
// agree.
void BubblePuzzle::SetParkingPosition() {
    const Coordinate& lattice = BubblesFooter::coordinate;
    // The walls must reach higher than the walk does. It stops at TopLine, one cell above the
    // board, and its last step can end half a cell beyond; two cells cover that.
    const ShotWalls walls = Walls(2 * lattice.SizeY());
    const auto space = grid->TopSticker->transform();
    reflectCount = 0;
    mLeadMovePath.clear();
    mBounceSound.clear();

    Vector3 step = 0.5f * lattice.SizeY() * mShooterDirection;
    for (Vector3 point = ShotOrigin(); point.y < TopLine();) {
        Vector3 next = point + step;
        if (const auto wall = walls.Hit(point, next)) {
            step.x = -step.x;
            // The size before the push is the index that the wall point is about to get: with six
            // points stored, 6 is noted and the point becomes element 6.
            mBounceSound.push_back(mLeadMovePath.size());
            if (++reflectCount > MOST_REFLECTIONS || grid->IsCollidingBubble(point, next)) break;
            next = *wall;
        }
        // The colliding point is not stored, so the path ends at the last free one.
        if (grid->IsCollidingBubble(point, next)) break;
        mLeadMovePath.push_back(space->TransformPoint(next));
        point = next;
    }

    // The shot lands in the last cell of its path that can take it.
    for (; !mLeadMovePath.empty(); mLeadMovePath.pop_back()) {
        const BlockPoint nearest = CellAt(mLeadMovePath.back());
        const BlockPoint cell = lattice.CorrectPoint({std::max(nearest.x, 0), nearest.y});
        // Dropping the point along with its unsuitable cell also shortens the flight, so the shot
        // stops where it will be placed.
        if (!lattice.Contains(cell) || !GivesWay(grid->GetCover(cell), grid->Get(cell))) continue;
        mParkingState.mParkingPoint = cell;
        break;
    }
    mParkingState.mParkingPosition = lattice.PuzzleToWorld(mParkingState.mParkingPoint) + step;
}

void BubblePuzzle::Shoot() {
    ++commonShootCount;
    mShooterState = ShooterState::None;
    // An ordinary bubble leaves its slot here, but a booster stays in mItemShooter, because
    // UseItem still reads its type from there.
    moveShooter = mItemShooter ? mItemShooter : std::exchange(mShooter, nullptr);
    if (mItemShooter && !UseItem()) return;
    Boost("CoRabbitAnimation", CoRabbitAnimation());
    if (moveShooter->GetIsRocketBubble()) {
        FireRocket();
    } else {
        Boost("CoShoot", CoShoot());
    }
}

// A rocket never enters the board: the match step clears its line.
void BubblePuzzle::FireRocket() {
    if (const auto shock = ItemBubbleHandler::CreateRocketShock(kEffectBoard)) {
        shock->PlayRocketShock(kCurrentPosition->transform()->position(), mShooterDirection, ROCKET_RANGE);
    }
    AudioSourceMgr::PlaySound(Sound::ShootRocket);
    // No cell has these coordinates, which marks the rocket as being off the board.
    moveShooter->mBubbleInfo->x = moveShooter->mBubbleInfo->y = -1;
    mShooterState = ShooterState::Park;
}

// A long frame steps through every point that is due, so that nothing on the way is missed.
Routine BubblePuzzle::CoShoot() {
    const auto shot = moveShooter;
    AudioSourceMgr::PlaySound(FiringSound(shot->type()));
    shot->StartTail();
    shot->transform()->SetLocalScale(Vector3(1));

    float elapsed = 0;
    bool isBlocked = false;
    for (std::size_t i = 0; i < mLeadMovePath.size(); ++i) {
        shot->transform()->SetPosition(mLeadMovePath[i]);
        if (std::ranges::count(mBounceSound, i) > 0) AudioSourceMgr::PlaySound(Sound::WallBounce);
        // After the first obstacle nothing more is collected, though the shot still flies to the
        // end of its path.
        if (!isBlocked) isBlocked = CollectPassedBubbles(mLeadMovePath[i]);
        // At 30 frames a second each wait adds time for three points, which are then all handled
        // before the next wait.
        while (elapsed < SECONDS_PER_POINT * ToFloat(i)) {
            co_await NextFrame{};
            elapsed += Time::deltaTime();
        }
    }
    Land();
    // Set after Land, since the turn relies on the shot being in its cell.
    mShooterState = ShooterState::Park;
}

bool BubblePuzzle::CollectPassedBubbles(Vector3 worldPoint) {
    const Vector3 point = ToTopSticker(worldPoint);
    // Half a bubble to either side of the point, so the stretch tested is one bubble long.
    const Vector3 reach = 0.5f * BubblesFooter::zoom * BubblesFooter::PixelSizeF * Normalized(mShooterDirection);
    BubbleList passed;
    const bool isBlocked = grid->GetCollidingArea(passed, point - reach, point + reach);
    for (const auto bubble : passed) Collect(bubble, "CoAnimationOvergo", CoAnimationMatchCompleteFunc());
    return isBlocked;
}

void BubblePuzzle::Collect(Ref<BubbleWidget> bubble, const std::string& routineName, BubbleWidget::ReturnPoint done) {
    const BlockPoint cell = bubble->GetIsPoint();
    if (const auto cover = grid->GetCover(cell); cover && IsDeleteCover(cover, bubble)) {
        grid->DestroyCover(cell);
        GreenRecycle(cover->gameObject());
    }
    // The cell is emptied before the animation starts, so the landing shot can take it while the
    // old bubble is still fading.
    grid->Destroy(cell);
    Boost(routineName, bubble->CoAnimationOvergo(WITH_SOUND, true, std::move(done)));
}

void BubblePuzzle::Land() {
    // The 21st reflection ended the walk in SetParkingPosition, so such a shot is recycled without
    // touching a cell.
    if (reflectCount > MOST_REFLECTIONS) return GreenRecycle(std::exchange(moveShooter, nullptr)->gameObject());

    moveShooter->StopTail();
    const BlockPoint cell = mParkingState.mParkingPoint;
    const auto occupant = grid->Get(cell);
    // A wheel may have filled the cell during the flight.
    if (!GivesWay(nullptr, occupant)) return SetRotaryUnlinkHitBubble(std::exchange(moveShooter, nullptr));
    // An occupant with GetIsGhostDisable is not collected; the shot is simply set in its cell.
    if (occupant && !occupant->GetIsGhostDisable()) {
        Collect(occupant, "CoAnimationOvergoParking", CoAnimationMatch3CompleteFunc());
    }
    grid->Set(cell, moveShooter);
    moveShooter->transform()->SetLocalScale(Vector3(1));
}

// Starts the turn after a landing, a rocket or a lost shot alike, so each of them costs a move.
// Land clears moveShooter when the shot was lost or passed to a wheel, so it can be null here.
void BubblePuzzle::Park() {
    mShooterState = ShooterState::None;
    remainCount = std::max(remainCount - 1, 0);
    ++moveCount;
    OnRemainCount();
    OnMoveLeft();
    mComboScore.InitComboScore();
    BounceBubbles();
    // The pump is reset before it becomes the current one, so the turn does not start from the
    // state of the last.
    mMatchPump.ResetPump();
    mCurrentPump = &mMatchPump;
    grid->BossAIBubble_CheckHitted(moveShooter);
    ForgetAimHistory();
}
