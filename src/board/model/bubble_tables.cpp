/*
 * Looks up what a type code or level number stands for, in constant tables searched from the top.
 * Sprites and points come from one table through RowOf, so a type's name and both its scores sit
 * in a single row. The bubble that a level introduces has a table of its own, and the sounds are
 * picked from short lists by step or at random. Nothing here changes after compilation.
 */
#include "board/model/bubble_tables.h"

#include <algorithm>

#include "assets/audio/audio_source_mgr.h"

namespace {

using namespace BubbleType;

struct TypeRow {
    int type;
    int match;
    int drop;
    const char* sprite = "";
};

// Prizes share the clear balloon; their skins draw what is inside.
constexpr const char* BALLOON = "BBL-WATERBALLOON";

// The order of rows is free, since the search compares the type and not the position, but a second
// row for a type would never be reached. A type with no sprite of its own leaves the last field
// out and gets the empty name.
constexpr TypeRow TYPES[] = {
    {Normal, 10, 20},
    {IceCube, 50, 50},
    {Copy, 10, 50, "BBL-COPY"},
    {PinkSpike, 0, 50, "BBL-SPIKE-PINK"},
    {Morph, 10, 20, "BBL-MORPH"},
    {Lightning, 10, 20, "BBL-LIGHTNING"},
    {GoldenKey, 0, 0, BALLOON},
    {BombShot, 0, 0, "BBL-ITEM-BOMB"},
    {RainbowShot, 0, 0, "BBL-ITEM-RAINBOW"},
    {Cloud, 50, 10, "BBL-CLOUD"},
    {Wood, 0, 50},
    {Fusion, 10, 20},
    {RocketShot, 0, 0, "BBL-ITEM-ROCKET"},
    {GoldCoin, 0, 0, BALLOON},
    {LargeBalloon, 50, 50},
    {Pinata, 10, 20},
    {Rope, 0, 0, "BBL-ROPE"},
    {ColorBottle, 0, 20, "BBL-COLORBOTTLE"},
    {ColorMine, 0, 20},
    {Leaves, 0, 0, "BBL-LEAVES"},
    {GhostOn, 0, 50, "BBL-GHOST"},
    {GhostOff, 0, 50, "BBL-GHOST"},
    {WaterBomb, 10, 20, "BBL-WATERBOMB"},
    {Wing, 10, 0},
    {SilverKey, 0, 0, BALLOON},
    {RotaryWheel, 0, 0, "BBL-ROTARY"},
    {AwakeSpike, 0, 0, "BBL-SPIKE-AWAKE"},
    {SleepySpike, 0, 0, "BBL-SPIKE-SLEEPY"},
    {WaterBalloon, 10, 20, BALLOON},
    {BombBubble, 0, 0, "BBL-ITEM-BOMB"},
    {RocketBubble, 0, 0, "BBL-ITEM-ROCKET"},
    {RainbowBubble, 0, 0, "BBL-ITEM-RAINBOW"},
    {Event, 10, 20},
    {Paint, 10, 50, "BBL-PAINT"},
    {WaterFog, 0, 0, "FOG"},
};

// Returns a copy, with a blank row made up for a type that is not in the table, such as
// BeeCreator: no points and no sprite. The callers can therefore read a field without a check.
TypeRow RowOf(int type) {
    const auto* row = std::ranges::find(TYPES, type, &TypeRow::type);
    return row != std::end(TYPES) ? *row : TypeRow{type, 0, 0};
}

struct Novelty {
    int level;
    int type;
    int color = BubbleColor::Red;
};

constexpr int RED_AND_GREEN = 11;

// Each kind of bubble that the levels bring, at the first level that has it; the start popup of that level explains it.
constexpr Novelty LEVEL_TYPE_SPEC[] = {
    {4, WaterBomb},
    {5, SilverKey},
    {6, GoldenKey},
    {7, GoldCoin},
    {8, LargeBalloon},
    {9, Wood},
    {11, ColorBottle, BubbleColor::Green},
    {13, Cloud},
    {14, WaterBalloon},
    {15, IceCube},
    {17, RainbowShot},
    {18, Wing},
    {19, Dog},
    {21, ColorMine},
    {23, Leaves},
    {24, Owl},
    {25, GhostOn},
    {27, BombShot},
    {29, Morph},
    {30, Worm},
    {31, Lightning},
    {32, TreeDemon},
    {33, WaterFog},
    {34, Copy},
    {35, Sparrow},
    {36, RotaryWheel},
    {37, RocketShot},
    {38, BeeCreator},
    {39, Firefly},
    {40, Snake},
    {41, Paint},
    {43, Rope},
    {44, Spider},
    {45, AwakeSpike},
    {50, Cat},
    {51, Normal, RED_AND_GREEN},
    {61, PinkSpike},
    {63, LadybirdCreator},
};

// The order matters here: PlayClearBubbles uses the position as the step of the scale.
constexpr int CLEAR_BUBBLES[] = {609, 610, 611, 612, 613, 614};
constexpr int HIT_ITEM[] = {630, 631};
constexpr int HIT_PARKINGS[] = {622, 623, 624, 625};

// N is deduced from the array, so a list can grow or shrink without a change to the draw.
template <int N>
void PlayAny(const int (&sounds)[N]) {
    AudioSourceMgr::PlaySound(sounds[Random::Looks().Range(0, N)]);
}

}  // namespace

// The string is built from a plain pointer, so a row's sprite may be empty but must not be null.
std::string BubbleSprite::GetUri(int t) {
    return RowOf(t).sprite;
}

std::string BubbleSprite::GetItemTypeName(int t) {
    switch (t) {
        case RocketShot: return "ROCKET";
        case BombShot: return "BOMB";
        case RainbowShot: return "RAINBOW";
        default: return std::to_string(t);
    }
}

// One level can introduce only one bubble, as the first match ends the search. Level 11 gives a
// green ColorBottle, level 4 a WaterBomb in the default red, and level 10, which has no entry,
// gives None.
BubbleData::Bubble BubbleSprite::GetBubble(int levelIndex) {
    const auto* novelty = std::ranges::find(LEVEL_TYPE_SPEC, levelIndex, &Novelty::level);
    if (novelty == std::end(LEVEL_TYPE_SPEC)) return {.t = None};
    return {.c = novelty->color, .t = novelty->type};
}

int BubbleScore::matchScore(int t) {
    return RowOf(t).match;
}

int BubbleScore::dropScore(int t) {
    return RowOf(t).drop;
}

// The clamp keeps the index inside the list at both ends: 9 plays the last sound, 614, and -1 the
// first, 609.
void BubbleSound::PlayClearBubbles(int index) {
    constexpr int LAST = static_cast<int>(std::size(CLEAR_BUBBLES)) - 1;
    AudioSourceMgr::PlaySound(CLEAR_BUBBLES[std::clamp(index, 0, LAST)]);
}

void BubbleSound::HitBalloonItem() {
    PlayAny(HIT_ITEM);
}

void BubbleSound::RandomParking() {
    PlayAny(HIT_PARKINGS);
}
