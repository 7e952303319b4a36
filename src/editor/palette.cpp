/*
 * Changes the editor's brush, a bubble record, by way of two fixed tables: one of buttons, one of
 * keys. A button sets the brush's type and, unless it keeps the colour, its c; a key hands the
 * brush to one step function, which rewrites t or c in place. Nothing here remembers the brush, so
 * the record that the caller passes in carries everything from one call to the next. What c means
 * hangs on t: a colour, a two-digit pair of colours, or a shape.
 */
#include "editor/palette.h"

#include "board/model/bubble_predicates.h"
#include "platform/engine/system/input.h"

namespace {

using namespace BubbleType;
using Brush = BubbleData::Bubble;

// Has to be written out where it is meant: a row that leaves the colour off gets the member's
// default, 0, and so resets the brush's c.
constexpr std::nullopt_t KEPT = std::nullopt;

// A name is unique only within its group: ClickBomb stands in both Color and Ghost, so finding a
// button takes the group as well.
constexpr PaletteButton BUTTONS[] = {
    {PaletteGroup::Color, "ClickRed", Normal, BubbleColor::Red},
    {PaletteGroup::Color, "ClickGreen", Normal, BubbleColor::Green},
    {PaletteGroup::Color, "ClickBlue", Normal, BubbleColor::Blue},
    {PaletteGroup::Color, "ClickYellow", Normal, BubbleColor::Yellow},
    {PaletteGroup::Color, "ClickPink", Normal, BubbleColor::Pink},
    {PaletteGroup::Color, "ClickOrange", Normal, BubbleColor::Orange},
    {PaletteGroup::Color, "ClickCyan", Normal, BubbleColor::Cyan},
    {PaletteGroup::Color, "ClickRandom", Normal, BubbleColor::Random},
    {PaletteGroup::Color, "ClickFusion", Fusion},
    {PaletteGroup::Color, "ClickRandomFusion", Fusion, BubbleColor::Random},
    {PaletteGroup::Color, "ClickColorMine", ColorMine},
    {PaletteGroup::Color, "ClickRainbow", RainbowBubble},
    {PaletteGroup::Color, "ClickBomb", BombBubble},
    {PaletteGroup::Color, "ClickRocket", RocketBubble, KEPT},

    {PaletteGroup::Ghost, "ClickBomb", BombBubble},
    {PaletteGroup::Ghost, "ClickWood", Wood},
    {PaletteGroup::Ghost, "ClickGoldkey", GoldenKey},
    {PaletteGroup::Ghost, "ClickWaterBomb", WaterBomb},
    {PaletteGroup::Ghost, "ClickLeaves", Leaves},
    {PaletteGroup::Ghost, "ClickSpikePink", PinkSpike},
    {PaletteGroup::Ghost, "ClickRope", Rope},
    {PaletteGroup::Ghost, "ClickWaterballoon", WaterBalloon},
    {PaletteGroup::Ghost, "ClickColorBottle", ColorBottle},
    {PaletteGroup::Ghost, "ClickIceCube", IceCube},
    {PaletteGroup::Ghost, "ClickLightning", Lightning},
    {PaletteGroup::Ghost, "ClickCopy", Copy},
    {PaletteGroup::Ghost, "ClickGoldcoin", GoldCoin},

    {PaletteGroup::Spike, "ClickSpikeAwake", AwakeSpike},
    {PaletteGroup::Spike, "ClickSpikeDisable", SleepySpike},
    {PaletteGroup::Spike, "ClickCloud", Cloud},
    {PaletteGroup::Spike, "ClickMorph", Morph, KEPT},
    {PaletteGroup::Spike, "ClickWing", Wing, KEPT},
    {PaletteGroup::Spike, "ClickGhost", GhostOn, KEPT},
    {PaletteGroup::Spike, "ClickGhostDisable", GhostOff, KEPT},
    {PaletteGroup::Spike, "ClickSilverKey", SilverKey, KEPT},
    {PaletteGroup::Spike, "ClickRotary", RotaryWheel},
    {PaletteGroup::Spike, "ClickPinata", Pinata, BubbleColor::Green},
    {PaletteGroup::Spike, "ClickBee", BeeCreator, KEPT},
    {PaletteGroup::Spike, "ClickLadybird", LadybirdCreator, KEPT},
    {PaletteGroup::Spike, "ClickPaint", Paint, KEPT},

    {PaletteGroup::Boss, "ClickBossCat", Cat},
    {PaletteGroup::Boss, "ClickBossDog", Dog},
    {PaletteGroup::Boss, "ClickBossWorm", Worm},
    {PaletteGroup::Boss, "ClickBossSparrow", Sparrow},
    {PaletteGroup::Boss, "ClickBossTree", TreeDemon},
    {PaletteGroup::Boss, "ClickBossOwl", Owl},
    {PaletteGroup::Boss, "ClickBossFirefly", Firefly},
    {PaletteGroup::Boss, "ClickBossSnake", Snake},
    {PaletteGroup::Boss, "ClickBossSpider", Spider},
};

// Runs from 0 to ColorMax - 1 and back to 0. The remainder also brings a larger c, kept from an
// earlier type, into that range.
int NextColor(int color) {
    return (color + 1) % BubbleColor::ColorMax;
}

// A two-colour code is ten times one colour digit plus another: 23 gives 2 here and 3 from
// UnitsDigit. The cap holds whatever lies past the colours to ColorMax.
int TensDigit(int code) {
    return std::min(code / 10, BubbleColor::ColorMax);
}

int UnitsDigit(int code) {
    return std::min(code % 10, BubbleColor::ColorMax);
}

void StepColor(Brush& brush) {
    if (BubblePredicates::IsOneOf(brush.t, {GhostOn, GhostOff, Wing, Morph, ColorMine})) {
        brush.c = NextColor(brush.c);
    } else if (brush.t == Normal && BubbleColor::IsTwoColor(brush.c)) {
        // The units step and the tens stay, so 23 becomes 24. A Normal brush of one colour never
        // gets here and keeps its colour.
        brush.c = 10 * TensDigit(brush.c) + NextColor(UnitsDigit(brush.c));
    }
}

void StepSecondColor(Brush& brush) {
    if (brush.t == Normal) brush.c = 10 * (NextColor(TensDigit(brush.c)) + 1) + UnitsDigit(brush.c);
}

void SwapPhase(Brush& brush) {
    switch (brush.t) {
        case GhostOn: brush.t = GhostOff; break;
        case GhostOff: brush.t = GhostOn; break;
        case AwakeSpike: brush.t = SleepySpike; break;
        case SleepySpike: brush.t = AwakeSpike; break;
        default: break;
    }
}

// Swapping twice does not bring back other types: a Wood brush becomes LargeBalloon and then
// Normal, with c the same throughout.
void SwapBalloon(Brush& brush) {
    brush.t = brush.t == LargeBalloon ? Normal : LargeBalloon;
}

// For ice, c is a shape from 0 to IceShape::Large, and the step after Large returns to 0. The
// button writes 0, so a fresh brush starts at the first shape.
void StepIceShape(Brush& brush) {
    if (brush.t == IceCube) brush.c = (brush.c + 1) % (IceShape::Large + 1);
}

void StepWoodShape(Brush& brush) {
    if (brush.t == Wood) brush.c = (brush.c + 1) % (WoodShape::Large + 1);
}

// The order is a precedence: when c and v go down in the same frame, only StepColor runs, even if
// the brush is an IceCube that it does not change.
constexpr std::pair<KeyCode, void (*)(Brush&)> BRUSH_KEYS[] = {
    {KeyCode{'c'}, StepColor},   {KeyCode{'f'}, StepSecondColor}, {KeyCode{'a'}, SwapPhase},
    {KeyCode{'b'}, SwapBalloon}, {KeyCode{'v'}, StepIceShape},    {KeyCode{'g'}, StepWoodShape},
};

}  // namespace

void PaletteButton::ApplyTo(Brush& brush) const {
    brush.t = type;
    brush.c = color.value_or(brush.c);
}

bool PaletteButton::Offers(const Brush& brush) const {
    // These two have buttons that differ only in colour, so the colour must match too. Other types
    // match whatever their c, so a Wood brush of any shape still finds ClickWood. A BombBubble
    // brush matches two buttons, one in Color and one in Ghost.
    const bool hasButtonPerColor = type == Normal || type == Fusion;
    return brush.t == type && (!hasButtonPerColor || brush.c == color);
}

std::span<const PaletteButton> PaletteButtons() {
    return BUTTONS;
}

bool HandleBrushKeys(Brush& brush) {
    for (const auto& [key, change] : BRUSH_KEYS) {
        if (!Input::GetKeyDown(key)) continue;
        change(brush);
        return true;
    }
    return false;
}
