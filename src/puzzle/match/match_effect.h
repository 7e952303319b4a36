// Works off the queue of one turn's pops in a single go: every bubble leaves its cell, or reacts and stays, at once,
// and its animation plays later, at its pop time. A special bubble adds its area to the queue, so specials chain.
#pragma once

#include <string>

#include "puzzle/match/match_search.h"

class BubblePuzzle;

class MatchEffect {
public:
    explicit MatchEffect(BubblePuzzle& puzzle);

    WaveList AreaOf(Ref<BubbleWidget> bubble, float offsetTime) const;
    // Gives the number of bubbles that count as matched.
    int CoMatchEffect();

    BubbleList queue;

private:
    void Handle(Ref<BubbleWidget> bubble);
    void MatchCreator(Ref<BubbleWidget> bubble);
    void MatchCover(Ref<BubbleWidget> bubble);
    void BreakLeavesAround(BlockPoint cell);
    void Fire(Ref<BubbleWidget> special);

    void React(Ref<BubbleWidget> bubble);
    void ReactByColor(Ref<BubbleWidget> bubble);
    void HitCreature(Ref<BubbleWidget> bubble);
    void HitIceCube(Ref<BubbleWidget> ice);
    void HitCopyBubble(Ref<BubbleWidget> copy);
    void AnimationMatchCopyBubble(Ref<BubbleWidget> copy);
    void Dye(Ref<BubbleWidget> bubble, int color);
    BubbleList FillersOf(Ref<BubbleWidget> anchor) const;
    void SetGridUnlink(Ref<BubbleWidget> anchor);

    void Pop(Ref<BubbleWidget> bubble);
    void Pop(Ref<BubbleWidget> bubble, int color, const std::string& routineName);
    void PopOneColor(Ref<BubbleWidget> bubble, const std::string& routineName);
    void Remove(Ref<BubbleWidget> bubble, const std::string& routineName, Routine animation);
    // The turn does not wait for the bubble; uncounted, it can also be reached again.
    void Release(Ref<BubbleWidget> bubble);
    void Uncount(Ref<BubbleWidget> bubble);

    BubblePuzzle& mPuzzle;
    CrossBoard& mGrid;
    BubbleList mHandled;
    BubbleWidget::ReturnPoint mPopped;
};
