/*
 * Serves the level's fixed colours first and draws at random once they are used up. Draw remembers
 * its last two results, which RemoveRepeated reads to thin out a candidate list; fixed colours are
 * not remembered.
 */
#include "puzzle/shooter/color_dealer.h"

#include "platform/engine/core/random.h"

namespace {

constexpr std::size_t REMEMBERED_COLORS = 2;

}  // namespace

int DrawColor(std::span<const int> colors) {
    if (colors.empty()) return 0;
    return colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
}

int ColorDealer::Deal(const ColorList& candidates, std::optional<int> avoid) {
    if (mShooterBubbleCreateCount < mStartColors.size()) return mStartColors[mShooterBubbleCreateCount++];
    return Draw(candidates, avoid);
}

int ColorDealer::Draw(const ColorList& candidates, std::optional<int> avoid) {
    ColorList others;
    for (const int color : candidates) {
        if (color != avoid) others.Add(color);
    }
    const int color = DrawColor(others.empty() ? candidates : others);
    if (mColorList.size() == REMEMBERED_COLORS) mColorList.erase(mColorList.begin());
    mColorList.push_back(color);
    return color;
}

void ColorDealer::RemoveRepeated(ColorList& candidates) const {
    // After 3, 3 the candidates {1, 3} become {1}, but {3} alone stays; after 1, 3 nothing is
    // removed.
    if (mColorList.size() < REMEMBERED_COLORS || mColorList.front() != mColorList.back()) return;
    while (candidates.Count() > 1 && candidates.Contains(mColorList.back())) candidates.Remove(mColorList.back());
}
