/*
 * Holds the table of tutorial steps and looks one up by level number and step.
 */
#include "puzzle/tutorial/tutorial_data.h"

#include <array>

namespace {

// The fields left out keep their defaults, so each row shows the small window with a finger and
// can be closed.
constexpr auto tutorialsA = std::to_array<TutorialData::Tutorial>({
    {1, 0, "DRAG-AIM", "guide", false},
    {2, 0, "BOUNCE-WALL", "guide2", false},
    {3, 0, "TAP-SWITCH", "switch", true},
    {27, 2, "TAP-ITEM", "bomb", true},
    {37, 2, "TAP-ITEM", "rocket", true},
    {17, 2, "TAP-ITEM", "rainbow", true},
    {27, 6, "TAP-ITEM", "bomb", true},
    {37, 6, "TAP-ITEM", "rocket", true},
    {17, 6, "TAP-ITEM", "rainbow", true},
});

}  // namespace

// The pointer leads into the constant table, so it stays valid.
const TutorialData::Tutorial* TutorialData::GetTutorial(int num, int step) {
    const auto* found =
        std::ranges::find_if(tutorialsA, [=](const Tutorial& row) { return row.num == num && row.step == step; });
    return found == tutorialsA.end() ? nullptr : found;
}
