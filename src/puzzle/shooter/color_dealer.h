// Chooses the colours of the shooter's bubbles: first those that the level prescribes, then ones worth having.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/containers/shared_list.h"

using ColorList = SharedList<int>;

// One of them at random; colour 0 when there is none.
int DrawColor(std::span<const int> colors);

class ColorDealer {
public:
    ColorDealer() = default;
    explicit ColorDealer(std::vector<int> startColors) : mStartColors(std::move(startColors)) {}

    // A colour to avoid is drawn only when it is the one candidate.
    int Deal(const ColorList& candidates, std::optional<int> avoid = {});
    // At random, whatever the level prescribes.
    int Draw(const ColorList& candidates, std::optional<int> avoid = {});
    // Takes out a colour that was drawn twice running, as long as another candidate is left.
    void RemoveRepeated(ColorList& candidates) const;

private:
    std::vector<int> mStartColors;
    std::size_t mShooterBubbleCreateCount = 0;
    // The last two colours drawn, the older first.
    std::vector<int> mColorList;
};
