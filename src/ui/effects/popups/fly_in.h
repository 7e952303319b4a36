// Things that fly into their places on a screen: the stars of a result, and the mascot with its balls.
#pragma once

#include <array>
#include <vector>

#include "assets/pools/spawn.h"

// The stars won fly into their slots one by one. A slot's VexilLazyTexture then shows the big star.
class StarEffectHandler final : public Component {
public:
    // Its template is in world units.
    static Ref<GameObject> CreateStar(Ref<GameObject> parent);
    // Between world points.
    static void StarFly(Vector3 from, Vector3 to, Ref<GameObject> obj);

    void Play(int nGainStars);

    Ref<GameObject> kStar1;
    Ref<GameObject> kStar2;
    Ref<GameObject> kStar3;

private:
    void OnDisable() override;
    Routine CoAnimationEffect(int nGainStars);
    void RecycleStars();

    std::vector<Lease<GameObject>> mFlownStars;
};

// The rabbit and seven balls, each placed where it is to end, fly in once the screen is laid out.
class BallAnimationHandler final : public Component {
public:
    // The latest one to wake, while it lives.
    static Ref<BallAnimationHandler> main() { return sMain; }
    // The Lua module "RABBIT".
    static void Register();

    // Notes where everything belongs, and plays.
    void DoSticker();

    Ref<GameObject> kRabbit;
    Ref<GameObject> kBallPos01, kBallPos02, kBallPos03, kBallPos04, kBallPos05, kBallPos06, kBallPos07;
    // Has the StretchedSticker that lays the screen out.
    Ref<GameObject> Container;

private:
    static constexpr std::size_t FLYER_COUNT = 8;

    void Awake() override;
    std::array<Ref<GameObject>, FLYER_COUNT> Flyers() const;
    void ShowFlyers(bool show);
    void Replay();
    Routine ShowRabbit();

    static inline Ref<BallAnimationHandler> sMain;
    std::array<Vector3, FLYER_COUNT> mPlaces{};
};
