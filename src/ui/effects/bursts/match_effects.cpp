/*
 * Picks a particle template for each kind of break and plays it through CoBurst; the celebration
 * spawns no particles and just shows its own template for five seconds. In both cases Run recycles
 * the effect afterwards.
 */
#include "ui/effects/bursts/match_effects.h"

namespace {

constexpr float CELEBRATION_SECONDS = 5;

}  // namespace

REGISTER_TYPE(MatchAnimationHandler, OneShotEffect, "MatchAnimationHandler") {}

Ref<MatchAnimationHandler> MatchAnimationHandler::Create(Ref<GameObject> parent) {
    return Spawn<MatchAnimationHandler>(parent, "addons/parvos/MatchAnimation");
}

// Only the upper bound is tested, so 6 and also -1 give dust, while 7 and above give the splash.
// The colour itself does not reach the particles.
void MatchAnimationHandler::Play(int color) {
    Run(CoBurst({.particles = color < NO_COLOR ? "addons/parvos/DustExplosion" : "addons/parvos/BubbleExplosion"}));
}

void MatchAnimationHandler::PlayCloudEffect() {
    Run(CoBurst({.particles = "addons/parvos/CloudExplosion"}), "CoStartCloudEffect");
}

void MatchAnimationHandler::PlayWoodEffect() {
    Run(CoBurst({.particles = "addons/parvos/WoodExplosion"}), "CoStartWoodExplosion");
}

void MatchAnimationHandler::PlayStoneEffect() {
    Run(CoBurst({.particles = "addons/parvos/StoneExplosion"}), "CoStartStoneExplosion");
}

REGISTER_TYPE(ClearAnimationHandler, OneShotEffect, "ClearAnimationHandler") {}

Ref<ClearAnimationHandler> ClearAnimationHandler::Create(Ref<GameObject> parent) {
    return Spawn<ClearAnimationHandler>(parent, "addons/parvos/ClearAnimator");
}

void ClearAnimationHandler::PlayHappyPop() {
    Run(CoShow(CELEBRATION_SECONDS), "CoHappyPop");
}
