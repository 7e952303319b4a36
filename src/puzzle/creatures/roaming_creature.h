// A creature that casts on one interval and moves on another, and also moves when it has been hurt.
#pragma once

#include "puzzle/creatures/entity_ai_handler.h"

class RoamingCreature : public EntityAIHandler {
protected:
    using EntityAIHandler::EntityAIHandler;

    // A subclass that overrides it calls it.
    void OnDataExchange(const Rules& rules) override { mJumpRoundCount = RoundCounter(rules.JumpRound); }

    // Counts a turn on which it was not hurt.
    virtual bool IsCastDue() { return mCastRoundCount.Advance(); }
    virtual void StartSpell() = 0;
    virtual void RestartJumpRound() { mJumpRoundCount.Restart(); }
    virtual void Jump();

    // Counts only the turns without a cast.
    RoundCounter mJumpRoundCount;

private:
    void TakeTurn() final;
};
