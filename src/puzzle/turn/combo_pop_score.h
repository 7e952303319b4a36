// The score of a level, with the combos that consecutive scoring turns build.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "board/screens/bubble_progress.h"
#include "board/widget/bubble_widget.h"

struct ComboPopScore : StarScore {
    static constexpr int NO_COMBO = -1;
    static constexpr int mBoosterComboCount = 7;
    static constexpr int HIGHEST_DROP_COMBO = 2;

    // The total and the combos carry over.
    void InitComboScore();
    // Counts a bubble into the turn's pops, once.
    void CountPop(Ref<BubbleWidget> bubble);
    // Both give the bonus that the turn has earned, or 0.
    int AdvancePopCombo();
    int AdvanceDropCombo();

    int popCombo = NO_COMBO;
    int dropCombo = NO_COMBO;

    // Of the present turn. The positions are in the world.
    int popScore = 0;
    int dropScore = 0;
    int dropCount = 0;
    std::vector<Vector3> popComboPositions;
    std::vector<Vector3> dropComboPositions;
    // Those whose pop has not reported yet; the turn waits for them.
    BubbleList matchBubbles;
};

// With a comma between groups of three digits.
std::string StrComboScore(const StarScore& popScore);
// Centred just above the lowest of the points.
Vector3 GetComboPosition(std::span<const Vector3> points);
