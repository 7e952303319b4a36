// The aim and its guide: the dotted line, and the markers of what a booster would hit. This runs in every frame of
// aiming, and allocates nothing: the dots are made at the start.
#include "board/model/bubble_tables.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/match/match_search.h"
#include "puzzle/shooter/guide_area_handler.h"
#include "puzzle/shooter/shot_walls.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/ui_widget.h"

namespace {

constexpr int GUIDE_DOTS = 40;
// The line's reach: it shows this many dots at most, a shot's radius apart, so a long flight shows its beginning.
constexpr int GUIDE_REACH = GUIDE_DOTS - 1;
constexpr float FLATTEST_AIM = 10;
constexpr float SHOT_RADIUS = BubblesFooter::zoom * BubblesFooter::PixelBall;
// In bubble sizes.
constexpr float ROCKET_REACH = 0.58f;

float DegreesOf(Vector3 direction) {
    return std::atan2(direction.y, direction.x) * RAD_TO_DEG;
}

const char* DotSpriteFor(Ref<BubbleWidget> shot) {
    const auto& names = BubbleSprite::mBubbleLineName.names;
    const auto color = static_cast<std::size_t>(shot->color());
    return shot->GetIsNormal() && color < names.size() ? names[color] : names.back();
}

void GetRainbowArea(const CrossBoard& grid, BlockPoint point, PointList& cells) {
    using namespace BubbleType;
    BubbleList neighbors;
    grid.GetNeighborBubbles(neighbors, point.x, point.y);
    for (const auto neighbor : neighbors) {
        if (CrossBoard::IsOneOf(neighbor->type(), {Copy, PinkSpike, Pinata, AwakeSpike})) {
            cells.Add(neighbor->GetIsPoint());
        } else if (CrossBoard::IsColorType(neighbor->type())) {
            for (const WaveBubble& member : GetColorTypeWaveMatchBubbles(grid, false, neighbor, 0)) {
                if (!cells.Contains(member.bubble->GetIsPoint())) cells.Add(member.bubble->GetIsPoint());
            }
        }
    }
}

// An object of several cells gets one marker, at its anchor.
PointList MarkerCells(const CrossBoard& grid, const PointList& area) {
    PointList cells;
    for (BlockPoint cell : area) {
        if (const auto bubble = grid.Get(cell)) {
            if (bubble->GetIsBossAIBoxing()) continue;
            if (CrossBoard::IsBoxingBubble(bubble->type())) cell = bubble->mBoxingPoint;
        }
        if (!cells.Contains(cell)) cells.Add(cell);
    }
    return cells;
}

}  // namespace

void BubblePuzzle::CreateGuideBalls() {
    for (int i = 0; i < GUIDE_DOTS; ++i) AddGuideDot();
}

void BubblePuzzle::AddGuideDot() {
    const auto dot = Spawn<UISprite>(kDIRECTION, "addons/parvos/ColorGuide");
    dot->SetName("ball");
    dot->gameObject()->SetActive(false);
    mLeadDirections.push_back(dot);
}

Ref<Transform> BubblePuzzle::GuideDot(int index) const {
    return mLeadDirections[static_cast<std::size_t>(index)]->transform();
}

Ref<GameObject> BubblePuzzle::LastGuideDot() const {
    return mDirectionCount > 0 ? GuideDot(mDirectionCount - 1)->gameObject() : nullptr;
}

Vector3 BubblePuzzle::ShotOrigin() const {
    return ToTopSticker(kCurrentPosition->transform()->position());
}

float BubblePuzzle::TopLine() const {
    return mTouchCtrl.mTouchBoard.yMax() + BubblesFooter::coordinate.SizeY();
}

ShotWalls BubblePuzzle::Walls(float reachAbove) const {
    const Rect& area = mTouchCtrl.mTouchBoard;
    return {ToFloat(minX) + SHOT_RADIUS, ToFloat(maxX) - SHOT_RADIUS, area.y - 2 * BubblesFooter::coordinate.SizeY(),
            area.yMax() + reachAbove};
}

std::pair<float, float> BubblePuzzle::WallsInWorld() const {
    const Ref<Transform> space = grid->TopSticker->transform();
    const float radius = space->TransformPoint({SHOT_RADIUS, 0, 0}).x - space->TransformPoint({0, 0, 0}).x;
    float left = space->TransformPoint({ToFloat(minX), 0, 0}).x;
    float right = space->TransformPoint({ToFloat(maxX), 0, 0}).x;
    // Where the walls are drawn further in than the board reaches, what is drawn counts.
    const auto edges = [](Ref<GameObject> wall) -> std::optional<std::pair<float, float>> {
        const auto widget = wall ? wall->GetComponent<UIWidget>() : nullptr;
        if (!widget) return {};
        const Vector4 box = widget->drawingDimensions();
        const float a = wall->transform()->TransformPoint({box.x, box.y, 0}).x;
        const float b = wall->transform()->TransformPoint({box.z, box.y, 0}).x;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    if (const auto wall = edges(kLeftWall)) left = std::max(left, wall->second);
    if (const auto wall = edges(kRightWall)) right = std::min(right, wall->first);
    return {left + radius, right - radius};
}

BlockPoint BubblePuzzle::CellAt(Vector3 worldPoint) const {
    return BubblesFooter::coordinate.WorldToPuzzle(grid->transform()->InverseTransformPoint(worldPoint));
}

void BubblePuzzle::SetShooterDirection(Vector3 touchPos, Vector3 startPos) {
    float degrees = DegreesOf(touchPos - startPos);
    if (std::abs(degrees) < FLATTEST_AIM) degrees = FLATTEST_AIM;
    if (std::abs(degrees) > 180 - FLATTEST_AIM) degrees = 180 - FLATTEST_AIM;
    if (degrees < 0) return;
    mShooterDirection = {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD), 0};
    BossAIBubble_EyeFromShoot();
}

// The guide shows what a release in the next frame would do: where a shot would go, or nothing when none would fire.
// The flight that it works out is the one that such a release fires.
void BubblePuzzle::DirectionMove(Ref<BubbleWidget> shot) {
    if (!NearlyEqual(mShooterDirection, prevShooterDirection)) {
        prev2ShooterDirection = std::exchange(prevShooterDirection, mShooterDirection);
    }
    const auto released = ReleasedDirection(Time::deltaTime());
    if (!released) return HideGuide();
    const Vector3 aimed = std::exchange(mShooterDirection, *released);
    SetParkingPosition();
    mDirectionCount = shot->GetIsRocketBubble() ? PlaceGuideLeg(0, ShotOrigin(), RocketEnd()) : PlaceGuideDots();
    ShowGuideArea(mParkingState.mParkingPoint, shot);
    DirectionActive(true, shot);
    GuideAreaActive(true);
    mShooterDirection = aimed;
}

// The dots lie on the path that the shot flies: a dot on each wall that it meets and one where it stops, unless the
// line's reach ends before.
int BubblePuzzle::PlaceGuideDots() {
    int count = 0;
    Vector3 from = ShotOrigin();
    for (std::size_t i = 0; i < mLeadMovePath.size(); ++i) {
        if (i + 1 < mLeadMovePath.size() && std::ranges::count(mBounceSound, i) == 0) continue;
        const Vector3 to = ToTopSticker(mLeadMovePath[i]);
        count = PlaceGuideLeg(count, from, to);
        from = to;
    }
    return count;
}

// Dots about a radius apart, evenly from `from` to `to`, the last at `to`, as far as the reach allows. Gives the index
// after the last dot.
int BubblePuzzle::PlaceGuideLeg(int index, Vector3 from, Vector3 to) {
    const int count = std::max(RoundToInt(glm::length(to - from) / SHOT_RADIUS), 1);
    for (int i = 1; i <= count && index < GUIDE_REACH; ++i) {
        PutGuideDot(index++, from + (ToFloat(i) / ToFloat(count)) * (to - from));
    }
    return index;
}

void BubblePuzzle::PutGuideDot(int index, Vector3 point) {
    GuideDot(index)->SetPosition(grid->TopSticker->transform()->TransformPoint(point));
}

// A rocket flies straight through bubbles, to the first wall or the top.
Vector3 BubblePuzzle::RocketEnd() const {
    const Vector3 origin = ShotOrigin();
    const Vector3 top = origin + ((TopLine() - origin.y) / mShooterDirection.y) * mShooterDirection;
    return Walls(0).Hit(origin, top).value_or(top);
}

void BubblePuzzle::DirectionActive(bool isActive, Ref<BubbleWidget> shot) {
    if (isActive && shot->GetIsRocketBubble()) {
        shot->transform()->SetLocalEulerAngles({0, 0, DegreesOf(mShooterDirection) - 90});
    }
    int toShow = isActive ? mDirectionCount : 0;
    for (const auto dot : mLeadDirections) {
        const bool isShown = toShow-- > 0;
        if (isShown) dot->SetSpriteName(DotSpriteFor(shot));
        dot->gameObject()->SetActive(isShown);
    }
}

void BubblePuzzle::GuideAreaActive(bool isActive) {
    for (const auto marker : mGuideAreas) marker->gameObject()->SetActive(isActive);
}

void BubblePuzzle::HideGuide() {
    DirectionActive(false);
    GuideAreaActive(false);
}

void BubblePuzzle::GetRocketArea(PointList& list) const {
    BubbleList bubbles;
    grid->GetRemainBubbles(bubbles, 2, true);
    const Vector3 origin = ShotOrigin();
    const Vector3 ahead = origin + 400.0f * mShooterDirection;
    for (const auto bubble : bubbles) {
        const float distance = CalcDistance(origin, ahead, ToTopSticker(bubble->transform()->position()));
        if (distance <= BubblesFooter::zoom * BubblesFooter::PixelSizeF * ROCKET_REACH) list.Add(bubble->GetIsPoint());
    }
}

void BubblePuzzle::ShowGuideArea(BlockPoint point, Ref<BubbleWidget> shot) {
    PointList area;
    switch (shot->type()) {
        case BubbleType::Lightning: BubblesFooter::GetSameLinePoints(point, area); break;
        case BubbleType::BombShot: BubblesFooter::GetNeighbor2Points(area, point, 2); break;
        case BubbleType::RainbowShot: GetRainbowArea(*grid, point, area); break;
        case BubbleType::RocketShot: GetRocketArea(area); break;
        default: break;
    }

    const PointList cells = MarkerCells(*grid, area);
    while (std::ssize(mGuideAreas) > cells.Count()) {
        GreenRecycle(mGuideAreas.back()->gameObject());
        mGuideAreas.pop_back();
    }
    while (std::ssize(mGuideAreas) < cells.Count()) {
        const auto marker = GuideAreaHandler::Create(grid->gameObject());
        marker->SetName("AreaGuide");
        mGuideAreas.push_back(marker);
    }
    for (int i = 0; i < cells.Count(); ++i) {
        const auto marker = mGuideAreas[static_cast<std::size_t>(i)];
        marker->transform()->SetLocalPosition(BubblesFooter::coordinate.PuzzleToWorld(cells[i]));
        if (const auto bubble = grid->Get(cells[i])) {
            marker->Mark(*bubble->mBubbleInfo);
        } else {
            marker->ShowGuideAreaEmpty();
        }
    }
}
