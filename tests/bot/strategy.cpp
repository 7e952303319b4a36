/*
 * Sweeps the game's own aim across the board, joins neighbouring angles that park the bubble in
 * the same cell into lanes, and picks the shot with the highest worth. FindLanes moves the aim and
 * drops lanes that are too narrow or bounce too often; Strategy::Choose then scores each remaining
 * lane for the current and the next bubble. The chosen cell goes into mTargets, so later choices
 * by the same Strategy depend on earlier ones.
 */
#include "bot/strategy.h"

#include "bot/forecast.h"

namespace {

constexpr float FLATTEST = 20;
constexpr float STEP = 0.5f;
// With half-degree steps this takes three neighbouring angles: 40, 40.5 and 41 give 1 + 0.5 = 1.5,
// which is just kept.
constexpr float NARROWEST_LANE = 1.5f;
constexpr int MOST_BOUNCES = 1;
// Of two shots that do the same, the easier one is taken.
constexpr float WORTH_PER_DEGREE = 0.005f;
// Or it would pop its own bubbles in one corner for ever.
constexpr float WORTH_PER_REPEAT = -0.7f;

// The angles from `first` to `last` all land in the cell.
struct Lane {
    BlockPoint cell;
    int bounces = 0;
    float first = 0;
    float last = 0;

    float width() const { return last - first + STEP; }
};

int CountBounces(const std::vector<Vector3>& path) {
    int bounces = 0;
    for (std::size_t i = 2; i < path.size(); ++i) {
        // A bounce flips the sign of the sideways travel: x going 0, 3, 1 gives (1 - 3) * (3 - 0)
        // = -6. The small threshold keeps rounding on a vertical path from counting.
        if ((path[i].x - path[i - 1].x) * (path[i - 1].x - path[i - 2].x) < -1e-9f) ++bounces;
    }
    return bounces;
}

std::vector<Lane> FindLanes(BubblePuzzle& puzzle) {
    std::vector<Lane> lanes;
    for (float degrees = FLATTEST; degrees <= 180 - FLATTEST; degrees += STEP) {
        puzzle.SetShooterDirection({std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD), 0}, {});
        puzzle.ForgetAimHistory();
        puzzle.DirectionMove(puzzle.mShooter);
        const BlockPoint cell = puzzle.mParkingState.mParkingPoint;
        // Only the lane before is compared, so a cell that is reached again after another one gets
        // a lane of its own.
        if (lanes.empty() || lanes.back().cell != cell) {
            lanes.push_back({cell, CountBounces(puzzle.mLeadMovePath), degrees});
        }
        lanes.back().last = degrees;
    }
    puzzle.DirectionActive(false);
    std::erase_if(lanes, [](const Lane& lane) { return lane.width() < NARROWEST_LANE || lane.bounces > MOST_BOUNCES; });
    return lanes;
}

}  // namespace

Shot Strategy::Choose(BubblePuzzle& puzzle) {
    const auto current = puzzle.mItemShooter ? puzzle.mItemShooter : puzzle.mShooter;
    if (current->GetIsRocketBubble()) return {};
    const bool canSwap = !puzzle.mItemShooter && puzzle.remainCount > 1;

    Shot best;
    BlockPoint target;
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const Lane& lane : FindLanes(puzzle)) {
        for (const bool swap : {false, true}) {
            if (swap && !canSwap) continue;
            const auto bubble = swap ? puzzle.mNextShooter : current;
            // Width only breaks near ties: 10 degrees add 0.05, while a cell already aimed at
            // twice costs 1.4.
            const float worth = WorthOfShot(*puzzle.grid, {lane.cell.x, lane.cell.y, bubble->color(), bubble->type()}) +
                                WORTH_PER_DEGREE * lane.width() +
                                WORTH_PER_REPEAT * ToFloat(std::ranges::count(mTargets, lane.cell));
            // On equal worth the earlier candidate stays, which is the flatter angle first and
            // then the shot without a swap.
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            target = lane.cell;
            best = {(lane.first + lane.last) / 2, swap};
        }
    }
    mTargets.push_back(target);
    return best;
}
