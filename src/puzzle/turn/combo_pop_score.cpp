/*
 * Collects a turn's pops and turns runs of scoring turns into bonuses. CountPop fills popScore,
 * which both Advance methods then read, so InitComboScore may clear it only after them.
 */
#include "puzzle/turn/combo_pop_score.h"

#include "foundation/text/format.h"

namespace {

// By drop combo. A pop combo multiplies by itself.
constexpr std::array dropComboMultiple{2, 4, 6};

}  // namespace

void ComboPopScore::InitComboScore() {
    popScore = dropScore = 0;
    matchBubbles.Clear();
    popComboPositions.clear();
    dropComboPositions.clear();
}

void ComboPopScore::CountPop(Ref<BubbleWidget> bubble) {
    if (matchBubbles.Contains(bubble)) return;
    matchBubbles.Add(bubble);
    popScore += bubble->mMatchScore;
    popComboPositions.push_back(bubble->transform()->position());
}

int ComboPopScore::AdvancePopCombo() {
    // Starts at -1, so the first scoring turn gives combo 0 and no bonus, the second 1 * popScore,
    // and so on up to 7. A turn without pops starts over.
    popCombo = popScore > 0 ? std::min(popCombo + 1, mBoosterComboCount) : NO_COMBO;
    return std::max(popCombo, 0) * popScore;
}

int ComboPopScore::AdvanceDropCombo() {
    if (popScore <= 0) {
        dropCombo = NO_COMBO;
    } else if (dropScore > 0) {
        // A turn that pops but drops nothing keeps the combo.
        dropCombo = std::min(dropCombo + 1, HIGHEST_DROP_COMBO);
    }
    return dropCombo > 0 ? dropComboMultiple[static_cast<std::size_t>(dropCombo)] * dropScore : 0;
}

std::string StrComboScore(const StarScore& popScore) {
    return popScore.score == 0 ? "0" : Format("{0:#,###}", popScore.score);
}

Vector3 GetComboPosition(std::span<const Vector3> points) {
    // Inside out, so the first point sets both corners.
    Bounds bounds{Vector3(999), Vector3(-999)};
    for (const Vector3& point : points) bounds.Encapsulate(point);
    return {bounds.center().x, bounds.min.y + 0.02f, bounds.min.z};
}
