/*
 * Finds what pops, as lists of bubbles with wave numbers. Colour searches spread breadth-first
 * from one bubble through neighbouring cells, while AreaSearch gathers what a special bubble
 * reaches, and GetMatchArea picks between them by type. The grid is const here, but its bubbles
 * are not: the searches write effectTime, and some also write mBubbleState, matchedColor or the
 * colour of a copy, which the match step reads later. IsMatchable changes nothing and can be asked
 * beforehand.
 */
#include "puzzle/match/match_search.h"

namespace {

constexpr int SMALLEST_GROUP = 3;
constexpr float WAVE_SECONDS = 0.1f;
// A bubble three columns away from the bottle is dyed 0.15 seconds after it.
constexpr float DYE_SECONDS_PER_COLUMN = 0.05f;

bool IsOpenToColor(const CrossBoard& grid, Ref<BubbleWidget> bubble) {
    return !HasLeaves(grid, bubble->GetIsPoint()) && !IsProtected(grid, bubble->GetIsPoint());
}

bool Holds(const WaveList& waves, Ref<BubbleWidget> bubble) {
    return std::ranges::find(waves, bubble, &WaveBubble::bubble) != waves.end();
}

void SortByWave(WaveList& waves) {
    waves.Sort([](const WaveBubble& left, const WaveBubble& right) { return left.wave - right.wave; });
}

void AddColorWaves(const CrossBoard& grid, WaveList& result, bool isMatch, Ref<BubbleWidget> target, int color,
                   float offsetTime) {
    for (const auto& [bubble, wave] : GetWaveMatchBubble(grid, target, color, isMatch)) {
        const bool isTwoColor = BubbleColor::IsTwoColor(bubble->color());
        const bool carries = BubbleColor::Carries(bubble->color(), color);
        const bool isNew = !Holds(result, bubble);
        if (isNew) {
            result.Add({bubble, wave});
            bubble->effectTime = offsetTime + ToFloat(wave) * WAVE_SECONDS;
        }
        // Records the colours that a bubble was reached for. Found first for colour A, it gets
        // Idle and matchedColor A; if it also carries B and the second search finds it, it becomes
        // Matched with matchedColor B. A bubble of one colour is set only the first time.
        if (!isMatch || (isTwoColor ? !carries : !isNew)) continue;
        bubble->mBubbleState = isNew ? BubbleState::Idle : BubbleState::Matched;
        bubble->matchedColor = color;
    }
}

// Gathers the area of one special bubble.
class AreaSearch {
public:
    AreaSearch(const CrossBoard& grid, Ref<BubbleWidget> special, int ownState, float offsetTime)
        : mGrid(grid), mSpecial(special), mOffsetTime(offsetTime) {
        special->mBubbleState = ownState;
        special->effectTime = offsetTime;
        // The special goes in first, which also keeps Select from taking it again out of its own
        // cells.
        mArea.Add({special});
    }

    // Takes all that is in the cells.
    WaveList Blast(const PointList& cells, int areaState) {
        return Select(cells, areaState, {}, 0, [](Ref<BubbleWidget>) { return true; });
    }

    // Takes what passes the filter. A bubble that is already queued keeps its pop time.
    template <class Filter>
    WaveList Select(const PointList& cells, int areaState, const BubbleList& queued, float secondsPerColumn,
                    Filter accepts) {
        for (const BlockPoint cell : cells) {
            // Several cells of one block give the same anchor, and Holds lets it in once. An empty
            // cell or a missing anchor gives null and is passed over.
            const auto bubble = AnchorOf(mGrid, mGrid.Get(cell));
            if (!bubble || bubble->GetIsBossAIBoxing() || Holds(mArea, bubble) || !accepts(bubble)) continue;
            mArea.Add({bubble});
            bubble->mBubbleState = areaState;
            // The state above is set even for a queued bubble; only its time is left alone. Blast
            // passes an empty list, so a blast sets both.
            if (queued.Contains(bubble)) continue;
            bubble->effectTime = mOffsetTime + ToFloat(std::abs(cell.x - mSpecial->GetIsPoint().x)) * secondsPerColumn;
        }
        // Moves the list out, so one search serves for one area; `fire` makes a new one each time.
        return std::move(mArea);
    }

    // The colour groups of all the neighbours, one after another; a bubble may come more than once.
    WaveList Rainbow(const PointList& neighbors) {
        int firstWave = 1;
        for (const BlockPoint cell : neighbors) {
            const auto bubble = mGrid.Get(cell);
            if (bubble && bubble->type() == BubbleType::Copy) {
                bubble->mBubbleState = BubbleState::CopyHitByRainbow;
                mArea.Add({bubble});
            } else if (bubble && CrossBoard::IsColorType(bubble->type())) {
                const WaveList group = GetColorTypeWaveMatchBubbles(mGrid, true, bubble, mOffsetTime);
                // Groups get separate ranges of waves: after a group of 4 that starts at 1, the
                // next starts at 5. These numbers only order the list and do not change
                // effectTime.
                for (const auto& [member, wave] : group) mArea.Add({member, firstWave + wave});
                firstWave += group.Count();
            }
        }
        SortByWave(mArea);
        return std::move(mArea);
    }

private:
    const CrossBoard& mGrid;
    Ref<BubbleWidget> mSpecial;
    float mOffsetTime;
    WaveList mArea;
};

PointList RowOf(BlockPoint cell) {
    PointList cells;
    BubblesFooter::GetSameLinePoints(cell, cells);
    return cells;
}

PointList RingsAround(BlockPoint cell, int rings) {
    PointList cells;
    BubblesFooter::GetNeighbor2Points(cells, cell, rings);
    return cells;
}

PointList CellsOnScreen(const CrossBoard& grid) {
    BubbleList bubbles;
    grid.GetRemainBubbles(bubbles, 0, true);
    PointList cells;
    for (const auto bubble : bubbles) cells.Add(bubble->GetIsPoint());
    return cells;
}

}  // namespace

Ref<BubbleWidget> AnchorOf(const CrossBoard& grid, Ref<BubbleWidget> bubble) {
    return bubble && CrossBoard::IsBoxingBubble(bubble->type()) ? grid.Get(bubble->mBoxingPoint) : bubble;
}

bool HasLeaves(const CrossBoard& grid, BlockPoint cell) {
    const auto cover = grid.GetCover(cell);
    return cover && cover->type() == BubbleType::Leaves;
}

bool IsProtected(const CrossBoard& grid, BlockPoint cell) {
    const auto cover = grid.GetCover(cell);
    return cover && !CrossBoard::IsDestroyType(cover->type());
}

bool IsMatchTarget(const BubbleData::Bubble& bubble, int matchColor) {
    using namespace BubbleType;
    // A normal bubble of two colours fits either of them; the types below must have exactly this
    // colour.
    if (bubble.t == Normal) return BubbleColor::Carries(bubble.c, matchColor);
    return CrossBoard::IsOneOf(bubble.t, {Morph, LargeBalloon, Wing, BalloonFiller}) && bubble.c == matchColor;
}

// The fillers of a large balloon carry the group without counting.
bool IsMatchable(const CrossBoard& grid, Ref<BubbleWidget> shot) {
    BubbleList group;
    group.Add(shot);
    int count = 1;
    // The group is also the work list and grows while the loop runs, hence the index. Copy bubbles
    // are no match target and do not count: a shot with one bubble of its colour and one copy
    // makes 2, not 3.
    for (int i = 0; i < group.Count(); ++i) {
        for (const BlockPoint cell : RingsAround(group[i]->GetIsPoint(), 1)) {
            const auto bubble = grid.Get(cell);
            if (!bubble || group.Contains(bubble) || !IsOpenToColor(grid, bubble)) continue;
            if (!IsMatchTarget(*bubble->mBubbleInfo, shot->color())) continue;
            group.Add(bubble);
            // The order of the test matters: for a filler `++count` is not reached, yet it is in
            // the group and its own neighbours are searched.
            if (!bubble->GetIsLargeBalloonBoxing() && ++count == SMALLEST_GROUP) return true;
        }
    }
    return false;
}

WaveList GetWaveMatchBubble(const CrossBoard& grid, Ref<BubbleWidget> bubble, int matchColor,
                            bool isContainCopyBubble) {
    WaveList waves;
    waves.Add({bubble});
    bubble->effectTime = 0;
    if (!CrossBoard::IsColorType(bubble->type())) return waves;

    for (int i = 0; i < waves.Count(); ++i) {
        // Copied and not referenced, because the list grows in the loop below.
        const auto [from, fromWave] = waves[i];
        // A copy joins the group but does not spread it further.
        if (from->type() == BubbleType::Copy) continue;
        // The first bubble pops together with its neighbours.
        const int wave = i == 0 ? 0 : fromWave + 1;
        for (const BlockPoint cell : RingsAround(from->GetIsPoint(), 1)) {
            const auto next = grid.Get(cell);
            if (!next || Holds(waves, next) || !IsOpenToColor(grid, next)) continue;
            if (isContainCopyBubble && next->type() == BubbleType::Copy) {
                // The copy takes the colour code of the first bubble, which differs from
                // matchColor when that bubble has two colours.
                next->mBubbleInfo->c = bubble->color();
            } else if (!IsMatchTarget(*next->mBubbleInfo, matchColor)) {
                continue;
            }
            // The first bubble and its neighbours are wave 0 at 0 seconds, the bubbles next to
            // those wave 1 at 0.1, and so on. The breadth-first order keeps the list sorted by
            // wave.
            waves.Add({next, wave});
            next->effectTime = ToFloat(wave) * WAVE_SECONDS;
        }
    }
    return waves;
}

WaveList GetColorTypeWaveMatchBubbles(const CrossBoard& grid, bool isMatch, Ref<BubbleWidget> targetBubble,
                                      float offsetTime) {
    WaveList result;
    const int code = targetBubble->color();
    if (targetBubble->GetIsNormal() && BubbleColor::IsTwoColor(code)) {
        AddColorWaves(grid, result, isMatch, targetBubble, BubbleColor::TensColor(code), offsetTime);
        AddColorWaves(grid, result, isMatch, targetBubble, BubbleColor::UnitsColor(code), offsetTime);
        // Each search starts at wave 0 again, so waves 0, 1, 2 followed by 0, 1 have to be merged.
        SortByWave(result);
    } else {
        AddColorWaves(grid, result, isMatch, targetBubble, code, offsetTime);
    }
    return result;
}

WaveList GetMatchArea(const CrossBoard& grid, Ref<BubbleWidget> bubble, float offsetTime, const BubbleList& queued,
                      const PointList& rocketCells) {
    using namespace BubbleState;
    const BlockPoint cell = bubble->GetIsPoint();
    const auto fire = [&](int ownState) { return AreaSearch(grid, bubble, ownState, offsetTime); };
    const auto isIdle = [](Ref<BubbleWidget> other) { return other->GetIsStay(); };
    const auto isBareColor = [&](Ref<BubbleWidget> other) {
        return CrossBoard::IsColorType(other->type()) && isIdle(other) && !HasLeaves(grid, other->GetIsPoint());
    };
    const auto hasMineColor = [&](Ref<BubbleWidget> other) {
        return isBareColor(other) && BubbleColor::Carries(other->color(), bubble->color());
    };

    switch (bubble->type()) {
        case BubbleType::Lightning: return fire(LightningFiring).Blast(RowOf(cell), LightningArea);
        case BubbleType::BombShot: return fire(BombFiring).Blast(RingsAround(cell, 2), BombArea);
        case BubbleType::RocketShot: return fire(RocketFiring).Blast(rocketCells, RocketLine);
        case BubbleType::RainbowShot: return fire(RainbowFiring).Rainbow(RingsAround(cell, 1));
        case BubbleType::WaterBomb:
            return fire(WaterBombFiring).Select(RingsAround(cell, 1), WaterBombArea, queued, 0, isIdle);
        case BubbleType::ColorMine:
            return fire(MineFiring).Select(CellsOnScreen(grid), MineColor, queued, 0, hasMineColor);
        case BubbleType::ColorBottle:
            // Without a normal bubble as its hitter the bottle has no colour to give: the area is
            // empty and lacks even the bottle itself.
            if (!bubble->mHitBubble || bubble->mHitBubble.type() != BubbleType::Normal) return {};
            // ReactByColor reads this from the hitter when it dyes the row.
            bubble->matchedColor = bubble->mHitBubble.info().c;
            return fire(BottleTriggered).Select(RowOf(cell), BottleArea, queued, DYE_SECONDS_PER_COLUMN, isBareColor);
        default: return GetWaveMatchBubble(grid, bubble, bubble->color(), true);
    }
}

float CalcDistance(Vector3 a, Vector3 b, Vector3 c) {
    // With a unit direction, the z of the cross product is the perpendicular distance: for a (0,
    // 0), b (4, 0) and c (2, 3) it is 1 * 3 - 0 * 2 = 3. The points a and b must differ to give a
    // direction.
    return std::abs(glm::cross(Normalized(b - a), c - a).z);
}
