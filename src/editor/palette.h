// The ways to change the editor's brush: the palette's buttons, and the brush keys.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "board/model/bubble_data.h"

enum class PaletteGroup : std::uint8_t { Color, Ghost, Spike, Boss };

struct PaletteButton {
    void ApplyTo(BubbleData::Bubble& brush) const;
    // Whether the brush is this button's, or a variant of it that has no button.
    bool Offers(const BubbleData::Bubble& brush) const;

    PaletteGroup group;
    // Of its object, a child of the group's.
    const char* name;
    int type;
    // Without one, the brush keeps its colour.
    std::optional<int> color = 0;
};

std::span<const PaletteButton> PaletteButtons();

// Acts on the first brush key that went down in this frame. True when there was one, even if it changed nothing.
bool HandleBrushKeys(BubbleData::Bubble& brush);
