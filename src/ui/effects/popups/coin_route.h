// The name Qfx7_CoinRouteeHandler is kept, so that it keeps one name wherever it is spoken of; no script sees it.
// Prizes that fly along a gentle curve from the board to their counter, and the stars that trail them.
#pragma once

#include <functional>

#include "platform/engine/scene.h"

class Qfx7_CoinRouteeHandler {
public:
    enum Shape { Coin, Rocket, Bomb, Rainbow, SilverKey };

    // Both give nothing for a number that is no Shape. They differ in the coin: CreateShape's is the larger one
    // that the screens fly.
    static Ref<GameObject> CreateShape(Ref<GameObject> parent, int shape);
    static Ref<GameObject> CreateCoin(Ref<GameObject> parent, int shape);
    static Ref<GameObject> CreateStarFlow(Ref<GameObject> parent);

    // Flies between world points, recycles the shape and calls back with `bubbleType`. Without a shape there is
    // no flight and no call.
    static void AnimationCoin(Ref<GameObject> parent, int shape, Vector3 from, Vector3 to, float seconds,
                              int bubbleType, std::function<void(int)> callback);
    static void AnimationStarFlow(Vector3 from, Vector3 to, float seconds);
};
