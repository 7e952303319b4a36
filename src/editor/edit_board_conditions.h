// What a level has besides its cells, while it is being edited.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/model/bubble_data.h"

enum class EditClearType : std::uint8_t { AllBurst, CollectRubberDuck, Spinner };

class EditBoardConditions {
public:
    static constexpr std::size_t STARS = 3;
    static constexpr std::size_t START_COLORS = 5;
    static constexpr int DEFAULT_MOVES = 40;

    // The conditions of a new level.
    void Init();
    // Where the level has no colours, or too few scores or start colours, the defaults fill in.
    void ReadFrom(const BubbleData::LEVEL& level);
    void WriteTo(BubbleData::LEVEL& level) const;

    int rubberDuckCount = 0;
    bool isSpinner = false;
    int move = DEFAULT_MOVES;
    // What a bubble of random colour may become.
    std::vector<int> color;
    // The scores that earn the stars.
    std::array<int, STARS> starCount{};
    // The colours of the first shots.
    std::array<int, START_COLORS> fixedBubble{};
    EditClearType clearType = EditClearType::AllBurst;
};
