// The lucky wheel's prizes, their odds, and how the wheel comes to rest.
#pragma once

#include <array>
#include <string_view>

#include "ui/effects/popups/coin_route.h"

class LuckySpinRules {
public:
    using Shape = Qfx7_CoinRouteeHandler::Shape;

    struct Prize {
        std::string_view itemId;
        int count;
        std::string_view picture;
        int weight;
        Shape shape;

        bool IsCoin() const { return shape == Shape::Coin; }
    };

    static constexpr int MAX_COUNT = 8;
    // Segment i is under the pointer when the wheel stands at i times this angle.
    static constexpr float SEGMENT_DEGREES = 360.0f / MAX_COUNT;
    static constexpr std::array<Prize, MAX_COUNT> PRIZES = {{
        {"Coin", 50, "addons/textures/STORE-06", 2, Shape::Coin},
        {"Rocket", 1, "png/BBL-ITEM-ROCKET", 2, Shape::Rocket},
        {"Coin", 25, "addons/textures/STORE-04", 7, Shape::Coin},
        {"Bomb", 1, "png/BBL-ITEM-BOMB", 3, Shape::Bomb},
        {"Coin", 15, "addons/textures/STORE-05", 7, Shape::Coin},
        {"Rainbow", 1, "png/BBL-ITEM-RAINBOW", 5, Shape::Rainbow},
        {"Coin", 10, "addons/textures/STORE-03", 3, Shape::Coin},
        {"Coin", 5, "addons/textures/STORE-02", 3, Shape::Coin},
    }};

    static int TotalWeight();
    // For a roll from 0 up to, but without, the total weight.
    static int SegmentOf(int roll);
    // Forward by at least one turn and less than two.
    static float DegreesToTurn(float from, float to);
    // The share of the way that is done at the share `t` of the time. It slows down from the share `speedUp` on.
    static float Progress(float t, float speedUp, float friction);
};
