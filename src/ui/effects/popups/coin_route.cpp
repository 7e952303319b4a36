/*
 * Spawns prizes and star trails and flies them along a curve between two world points. Fly builds
 * the shared part, one sequence with the path in it; the two animations append what happens on
 * arrival and recycle what they spawned. The sequence carries the object's id, by which the next
 * Fly or a TwirlaKill finds it.
 */
#include "ui/effects/popups/coin_route.h"

#include "assets/pools/spawn.h"
#include "ui/animation/flow_particle_handler.h"
#include "ui/animation/twirla_extension.h"

namespace {

// In the order of Shape, whose values are the indices: 2 is the bomb.
constexpr std::array SHAPE_URI = {"addons/parvos/CoinShape", "addons/parvos/RocketShape", "addons/parvos/BombShape",
                                  "addons/parvos/RainbowShape", "addons/parvos/SilverKeyShape"};
// How far the middle of a route lies off the straight line.
constexpr Vector3 BEND{0.05f, -0.05f, 0};
constexpr float STAR_FLOW_LINGER = 2;

// Drops an earlier flight of the object without its callbacks.
Sequence Fly(Ref<GameObject> object, Vector3 from, Vector3 to, float seconds) {
    TwirlaExtension::TwirlaKill(object);
    const Ref<Transform> body = object->transform();
    // The path starts where the body is, so it has to stand at `from` first.
    body->SetPosition(from);
    // The curve passes through the bent middle: from (0, 0, 0) to (1, 1, 0) it goes by way of
    // (0.55, 0.45, 0).
    const std::array route = {(from + to) * 0.5f + BEND, to};
    const Sequence flight =
        Tweens::MakeSequence().Append(Tweens::Path(body, route, seconds, PathType::CatmullRom).SetEase(Ease::InSine));
    flight.SetId(TwirlaExtension::IdOf(object)).SetTarget(object);
    return flight;
}

}  // namespace

Ref<GameObject> Qfx7_CoinRouteeHandler::CreateShape(Ref<GameObject> parent, int shape) {
    return shape == Coin ? SpawnGameObject(parent, "addons/parvos/BubbleGold") : CreateCoin(parent, shape);
}

Ref<GameObject> Qfx7_CoinRouteeHandler::CreateCoin(Ref<GameObject> parent, int shape) {
    if (shape < 0 || shape >= std::ssize(SHAPE_URI)) return {};
    return SpawnGameObject(parent, SHAPE_URI[static_cast<std::size_t>(shape)]);
}

Ref<GameObject> Qfx7_CoinRouteeHandler::CreateStarFlow(Ref<GameObject> parent) {
    return SpawnGameObject(parent, "addons/parvos/StarFlow");
}

void Qfx7_CoinRouteeHandler::AnimationCoin(Ref<GameObject> parent, int shape, Vector3 from, Vector3 to, float seconds,
                                           int bubbleType, std::function<void(int)> callback) {
    const Ref<GameObject> coin = CreateCoin(parent, shape);
    if (!coin) return;
    Fly(coin, from, to, seconds).AppendCallback([coin = Lease(coin), bubbleType, callback = std::move(callback)] {
        // The shape goes back first, so the pool already has it when the caller's code runs. An
        // empty callback is allowed.
        GreenRecycle(coin);
        if (callback) callback(bubbleType);
    });
}

void Qfx7_CoinRouteeHandler::AnimationStarFlow(Vector3 from, Vector3 to, float seconds) {
    const Ref<GameObject> stars = CreateStarFlow(nullptr);
    if (!stars) return;
    const Lease flow = stars->GetComponent<FlowParticleHandler>();
    if (flow) {
        flow->SetLoop(true);
        flow->Play();
    }
    // Looping ends on arrival, but the object stays two more seconds: a flight of 0.5 seconds
    // holds it for 2.5. Without a FlowParticleHandler it flies all the same.
    Fly(stars, from, to, seconds)
        .AppendCallback([flow] {
            if (flow) flow->SetLoop(false);
        })
        .AppendInterval(STAR_FLOW_LINGER)
        .OnComplete([stars = Lease(stars)] { GreenRecycle(stars); });
}
