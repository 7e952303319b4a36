/*
 * A turn takes one action at most: being hurt comes first, then a due cast, then a due jump.
 */
#include "puzzle/creatures/roaming_creature.h"

#include "assets/audio/sounds.h"

void RoamingCreature::TakeTurn() {
    if (TakeHurtFlag()) {
        RestartJumpRound();
        Jump();
    } else if (IsCastDue()) {
        StartSpell();
    } else if (mJumpRoundCount.Advance()) {
        Jump();
    }
}

void RoamingCreature::Jump() {
    FlyAway(Sound::CreatureJump);
}
