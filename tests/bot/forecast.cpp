/*
 * Estimates what a shot is worth by playing it through on paper. The board is only read: cells
 * that would become empty are collected in a list, and the worth is summed up along the way. The
 * shot's match or blast comes first, then the neighbours it touches, the creatures it hits and the
 * price of leaving it there, and last the bubbles that lose their hold. Each estimate starts from
 * a fresh object, as the list and the sum are never reset.
 */
#include "bot/forecast.h"

#include "puzzle/match/match_search.h"

namespace {

using namespace BubbleType;

// These weights only have meaning relative to each other, with one plain coloured bubble as the
// unit. A golden key is paid in full wherever it is, without the scaling by distance.
constexpr float KEY = 12;
constexpr float GUARDIAN_HIT = 8;
constexpr float PEST_HIT = 2.5f;
constexpr float OBSTACLE = 0.6f;
// A bubble that stays, but is cracked, uncovered, dyed or left with one of its two colours.
constexpr float WEAKENED = 0.5f;
// For a shot that matches nothing and stays: it either joins a bubble of its colour or lies in the
// way.
constexpr float PAIR = 0.4f;
constexpr float CLUTTER = -0.6f;
constexpr float PER_BURIED_NEIGHBOR = -0.1f;
// With gatekeepers on the board, a bubble is worth more the nearer it is to one.
constexpr float NEAR_GOAL = 3;

PointList Around(BlockPoint cell, int rings = 1) {
    PointList cells;
    BubblesFooter::GetNeighbor2Points(cells, cell, rings);
    return cells;
}

float CellsBetween(BlockPoint from, BlockPoint to) {
    // Measured between world positions and divided by the cell width, so that the result does not
    // depend on how the rows are laid out.
    const Coordinate& lattice = BubblesFooter::coordinate;
    return glm::distance(lattice.PuzzleToWorld(from), lattice.PuzzleToWorld(to)) / lattice.SizeX();
}

// Good for a single call of Worth, which adds to the fields and does not clear them.
class Forecast : BubblePredicates {
public:
    Forecast(const CrossBoard& grid, const BubbleData::Bubble& shot) : mGrid(grid), mShot(shot), mCell{shot.x, shot.y} {
        // Collected once, which suffices because the board does not change during the forecast.
        grid.GetRemainBubbles(mBubbles, 0);
        for (const auto bubble : mBubbles) {
            if (IsGateKeeperType(bubble->type())) mGoals.Add(bubble->GetIsPoint());
        }
    }

    float Worth() {
        // Has to run first: it fills the list of gone cells and notes a hit on a gatekeeper, and
        // both are needed by later steps.
        const bool matches = Match();
        for (const BlockPoint cell : Around(mCell)) Touch(cell);
        HitCreatures(matches);
        if (!matches) mWorth += WorthOfParking();
        // Comes last, since what falls depends on all cells that were emptied before.
        DropLoose(!matches);
        return mWorth;
    }

private:
    // Flood fill from the shot's cell. The list is also the queue: it grows while the loop runs,
    // so the loop goes by index, and AddUnique makes it end.
    PointList GroupOf(int color) const {
        PointList group;
        group.Add(mCell);
        for (int i = 0; i < group.Count(); ++i) {
            for (const BlockPoint cell : Around(group[i])) {
                const auto bubble = mGrid.Get(cell);
                // A bubble under leaves neither joins the group nor lets the fill pass through.
                if (bubble && !HasLeaves(mGrid, cell) && IsMatchTarget(*bubble->mBubbleInfo, color))
                    group.AddUnique(cell);
            }
        }
        return group;
    }

    bool Match() {
        if (mShot.t == BombShot) {
            Blast(Around(mCell, 2));
        } else if (mShot.t == RainbowShot) {
            // Takes the adjoining group of each colour, however small; the minimum of three
            // applies only to plain shots.
            for (int color = 0; color < BubbleColor::ColorMax; ++color) Pop(GroupOf(color));
        } else {
            const PointList group = GroupOf(mShot.c);
            // The parts of a large balloon are popped with the group but not counted. The shot's
            // own cell does count, so a shot and one balloon make 2, which is no match.
            const auto counts = [this](BlockPoint cell) { return TypeAt(cell) != BalloonFiller; };
            if (std::ranges::count_if(group, counts) < 3) return false;
            Pop(group);
        }
        return true;
    }

    int TypeAt(BlockPoint cell) const { return mGrid.Get(cell) ? mGrid.Get(cell)->type() : None; }

    void Pop(const PointList& cells) {
        for (const BlockPoint cell : cells) {
            const auto bubble = mGrid.Get(cell);
            // The group also contains the shot's cell, which is still empty on the board.
            if (!bubble) continue;
            if (bubble->GetIsNormal() && BubbleColor::IsTwoColor(bubble->color())) {
                // Loses one colour and stays, so it is not entered among the gone cells and can
                // still hold others.
                mWorth += WEAKENED;
            } else if (Remove(bubble) && bubble->mBossAIObj &&
                       IsGateKeeperType(bubble->mBossAIObj->GetIsBubbleType())) {
                // A flag and not a sum: however many grabbed bubbles pop, the gatekeeper's bonus
                // is paid once.
                mHitsGuardian = true;
            }
        }
    }

    void Blast(const PointList& cells) {
        for (const BlockPoint cell : cells) {
            const auto bubble = mGrid.Get(cell);
            if (!bubble || IsCreatureType(bubble->type()) || bubble->GetIsBossAIBoxing()) continue;
            // A blast can set off further specials, which may blast back. The recursion ends
            // because Remove answers false for a cell that is gone already.
            if (Remove(bubble)) Fire(bubble);
        }
    }

    void Touch(BlockPoint cell) {
        if (HasLeaves(mGrid, cell)) mWorth += WEAKENED;
        const auto bubble = mGrid.Get(cell);
        if (!bubble || !IsMatchableWithoutColor(bubble->type())) return;
        if (IsOneOf(bubble->type(), {IceCube, IceFiller})) {
            // Ice is only cracked and keeps its place, so nothing is removed here.
            mWorth += 2 * WEAKENED;
        } else if (Remove(bubble)) {
            Fire(bubble);
        }
    }

    void Fire(Ref<BubbleWidget> special) {
        const BlockPoint cell = special->GetIsPoint();
        PointList row;
        BubblesFooter::GetSameLinePoints(cell, row);
        switch (special->type()) {
            case WaterBomb: return Blast(Around(cell));
            case BombShot: return Blast(Around(cell, 2));
            case Lightning: return Blast(row);
            case ColorMine: return Pop(CellsOnScreenOf(special->color()));
            // Pays for dyeing the whole row: ten cells bring 10 * 0.5 = 5.
            case ColorBottle: mWorth += WEAKENED * ToFloat(row.Count()); break;
            default: break;
        }
    }

    PointList CellsOnScreenOf(int color) const {
        BubbleList bubbles;
        mGrid.GetRemainBubbles(bubbles, 0, true);
        PointList cells;
        for (const auto bubble : bubbles) {
            if (IsMatchTarget(*bubble->mBubbleInfo, color)) cells.Add(bubble->GetIsPoint());
        }
        return cells;
    }

    // A tree is hurt only through the bubbles that it grabs, so it has to be fed some.
    void HitCreatures(bool matches) {
        if (mHitsGuardian) mWorth += 2 * GUARDIAN_HIT;
        for (const auto host : mGrid.GetBossAIBubbles()) {
            if (!Around(host->GetIsPoint(), BoardCreature::Of(host)->HitRound()).Contains(mCell)) continue;
            if (host->type() != TreeDemon) {
                mWorth += IsGateKeeperType(host->type()) ? GUARDIAN_HIT : PEST_HIT;
            } else if (!matches) {
                mWorth += PEST_HIT;
            }
        }
    }

    // With a partner of its colour and three neighbours a shot gets 0.4 - 0.3 = 0.1, without the
    // partner -0.6 - 0.3 = -0.9. Next to a bubble that reacts to any neighbouring shot, parking
    // costs nothing.
    float WorthOfParking() const {
        BubbleList neighbors;
        mGrid.GetNeighborBubbles(neighbors, mCell.x, mCell.y);
        if (std::ranges::any_of(neighbors, [](const auto& each) { return IsAroundMatchBubble(each->type()); }))
            return 0;
        return (GroupOf(mShot.c).Count() > 1 ? PAIR : CLUTTER) + PER_BURIED_NEIGHBOR * ToFloat(neighbors.Count());
    }

    // Finds the anchors from which support spreads: the top row, creatures' cells, clouds, and
    // bubbles under a fixed cover while a neighbour remains.
    bool HoldsItself(Ref<BubbleWidget> bubble) const {
        const BlockPoint cell = bubble->GetIsPoint();
        const auto stays = [this](BlockPoint other) { return mGrid.Get(other) && !mGone.Contains(other); };
        return cell.y == 0 || IsOneOf(bubble->type(), {CreatureFiller, Cloud}) ||
               (IsCoverFixedType(mGrid.GetCover(cell)) && std::ranges::any_of(Around(cell), stays));
    }

    void DropLoose(bool shotStays) {
        // Without a gap nothing can have come loose.
        if (mGone.empty()) return;
        PointList held;
        for (const auto bubble : mBubbles) {
            if (!mGone.Contains(bubble->GetIsPoint()) && HoldsItself(bubble)) held.Add(bubble->GetIsPoint());
        }
        for (int i = 0; i < held.Count(); ++i) {
            for (const BlockPoint cell : Around(held[i])) {
                // The board has no bubble in the shot's cell, so whether the shot stays decides if
                // support passes through it.
                if (cell == mCell ? shotStays : mGrid.Get(cell) && !mGone.Contains(cell)) held.AddUnique(cell);
            }
        }
        for (const auto bubble : mBubbles) {
            if (!held.Contains(bubble->GetIsPoint()) && bubble->type() != Wing) Remove(bubble);
        }
    }

    // False when it is gone already.
    bool Remove(Ref<BubbleWidget> bubble) {
        const BlockPoint cell = bubble->GetIsPoint();
        if (!mGone.AddUnique(cell)) return false;
        float nearness = 0;
        // A neighbouring cell has a distance of 1 and a nearness of 1 / 2, so a plain bubble there
        // is worth 3 * 0.5 = 1.5. At a distance of 2 it is worth 1 again, and less beyond.
        for (const BlockPoint goal : mGoals) nearness = std::max(nearness, 1 / (1 + CellsBetween(cell, goal)));
        const float worth = IsColorType(bubble->type()) ? 1 : OBSTACLE;
        mWorth += bubble->type() == GoldenKey ? KEY : mGoals.empty() ? worth : worth * NEAR_GOAL * nearness;
        return true;
    }

    const CrossBoard& mGrid;
    BubbleData::Bubble mShot;
    BlockPoint mCell;
    BubbleList mBubbles;
    PointList mGoals;
    // Each cell enters once and is paid for at that moment, which keeps popped, blasted and fallen
    // bubbles from counting twice.
    PointList mGone;
    bool mHitsGuardian = false;
    float mWorth = 0;
};

}  // namespace

float WorthOfShot(const CrossBoard& grid, const BubbleData::Bubble& shot) {
    return Forecast(grid, shot).Worth();
}
