// The fixed tables that turn type and colour codes into sprites, points and sounds.
#pragma once

#include <array>
#include <string>

#include "board/model/bubble_codes.h"
#include "board/model/bubble_data.h"

// Names by code. A code outside the table has the empty name, which draws nothing.
template <std::size_t N>
struct NameTable {
    std::array<const char*, N> names;

    std::string operator[](int code) const {
        const auto index = static_cast<std::size_t>(code);
        return index < N ? names[index] : "";
    }
};

class BubbleSprite {
public:
    static constexpr int ICE_STAGES = 3;

    // The entry after the seven colours is the random colour's.
    static constexpr NameTable<8> mBubbleName{
        {"BBL-RED", "BBL-GREEN", "BBL-BLUE", "BBL-YELLOW", "BBL-PINK", "BBL-ORANGE", "BBL-CYAN", "BBL-RANDOM"}};
    static constexpr NameTable<7> mBubbleFusionName{
        {"FUSION-RED", "FUSION-GREEN", "FUSION-BLUE", "FUSION-YELLOW", "FUSION-PINK", "FUSION-ORANGE", "FUSION-CYAN"}};
    static constexpr NameTable<7> mColorMineName{{"COLOR-MINE-RED", "COLOR-MINE-GREEN", "COLOR-MINE-BLUE",
                                                  "COLOR-MINE-YELLOW", "COLOR-MINE-PINK", "COLOR-MINE-ORANGE",
                                                  "COLOR-MINE-CYAN"}};
    // The dots of the aiming line; the last is for a shot without a colour.
    static constexpr NameTable<8> mBubbleLineName{{"GUIDEBALL-RED", "GUIDEBALL-GREEN", "GUIDEBALL-BLUE",
                                                   "GUIDEBALL-YELLOW", "GUIDEBALL-PINK", "GUIDEBALL-ORANGE",
                                                   "GUIDEBALL-CYAN", "GUIDEBALL-WHITE"}};
    static constexpr NameTable<5> mWoodName{
        {"WOOD-BLOCK", "WOOD-BLOCK-BRICK", "WOOD-BLOCK-LARGE-1", "WOOD-BLOCK-LARGE-2", "WOOD-BLOCK-LARGE-3"}};
    static constexpr NameTable<4> mIceCubeName{
        {"png/ICE-BIG-SINGLE-1", "png/ICE-BIG-TRIANGLE-1", "png/ICE-BIG-DIAMOND-1", "png/ICE-BIG-LARGE-1"}};
    // Three stages for each shape, the most cracked first.
    static constexpr NameTable<12> mIceStateName{
        {"png/ICE-BIG-SINGLE-3", "png/ICE-BIG-SINGLE-2", "png/ICE-BIG-SINGLE-1", "png/ICE-BIG-TRIANGLE-3",
         "png/ICE-BIG-TRIANGLE-2", "png/ICE-BIG-TRIANGLE-1", "png/ICE-BIG-DIAMOND-3", "png/ICE-BIG-DIAMOND-2",
         "png/ICE-BIG-DIAMOND-1", "png/ICE-BIG-LARGE-3", "png/ICE-BIG-LARGE-2", "png/ICE-BIG-LARGE-1"}};

    // The sprite of a type; empty when it has none.
    static std::string GetUri(int t);
    // The name of a booster; for any other type, its number.
    static std::string GetItemTypeName(int t);
    // The bubble that a level (from 1) introduces; of BubbleType::None when it brings nothing new.
    static BubbleData::Bubble GetBubble(int levelIndex);
};

// Points by type; 0 for a type that has none.
class BubbleScore {
public:
    static int matchScore(int t);
    static int dropScore(int t);
};

class BubbleSound {
public:
    // A rising scale from 0 to 5, which stays on its last note.
    static void PlayClearBubbles(int index);
    static void HitBalloonItem();
    static void RandomParking();
};
