/*
 * Carries a level's goal, moves, colours and scores between the level record and the editor.
 * ReadFrom lays the level's values over the defaults of Init, and WriteTo puts them back.
 */
#include "editor/edit_board_conditions.h"

#include <algorithm>
#include <span>

#include "board/model/bubble_codes.h"

namespace {

// Copies as many values as both sides hold. With two star scores for three places, the third keeps
// the 0 from Init.
void CopyLeading(std::span<const int> from, std::span<int> to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

// The spinner wins over a duck count.
EditClearType GoalOf(const BubbleData::LEVEL& level) {
    if (level.isSpinner) return EditClearType::Spinner;
    return level.rubberDuckCount > 0 ? EditClearType::CollectRubberDuck : EditClearType::AllBurst;
}

}  // namespace

void EditBoardConditions::Init() {
    using namespace BubbleColor;
    isSpinner = false;
    move = DEFAULT_MOVES;
    color = {Red, Green, Blue, Yellow, Pink, Orange, Cyan};
    starCount = {};
    fixedBubble = {Red, Green, Blue, Yellow, Pink};
    clearType = EditClearType::AllBurst;
}

void EditBoardConditions::ReadFrom(const BubbleData::LEVEL& level) {
    Init();
    isSpinner = level.isSpinner;
    clearType = GoalOf(level);
    rubberDuckCount = level.rubberDuckCount;

    const BubbleData::BoardCondition& condition = level.boardCondition;
    move = condition.moveCount;
    // An empty list keeps the seven default colours.
    if (!condition.color.empty()) color = condition.color;
    CopyLeading(condition.starScore, starCount);
    CopyLeading(condition.startColor, fixedBubble);
}

void EditBoardConditions::WriteTo(BubbleData::LEVEL& level) const {
    level.isSpinner = isSpinner;
    // Any other goal writes 0, since GoalOf would read a positive count back as the duck goal.
    level.rubberDuckCount = clearType == EditClearType::CollectRubberDuck ? rubberDuckCount : 0;
    level.boardCondition = {.color = color,
                            .startColor = {fixedBubble.begin(), fixedBubble.end()},
                            .starScore = {starCount.begin(), starCount.end()},
                            .moveCount = move};
}
