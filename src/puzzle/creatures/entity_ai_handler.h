// The base of the nine creatures: life, turns, spells, claims on bubbles, and death. A creature is a pooled object
// under its host, an ordinary bubble of the board. Its template extends "addons/parvos/patterns/Creature":
//
//     (root)        the creature's component
//       CAT, ...    the body: a UISprite and its animation, with the frames "idle-" and "spell-"
//       LifeBar     a UISprite and a UIProgressBar
//
// The player may shoot again while a spell runs. Whatever a creature keeps across a wait or a turn is therefore a
// Lease, and is asked IsOnBoard before it is touched.
#pragma once

#include <string_view>
#include <vector>

#include "board/widget/bubble_widget.h"
#include "data/typed_rows.h"
#include "puzzle/creatures/round_counter.h"

class CrossBoard;
class UIProgressBar;
class UISpriteAnimation;

class EntityAIHandler : public BoardCreature {
public:
    static Ref<EntityAIHandler> Of(Ref<BubbleWidget> host) { return BoardCreature::Of(host).As<EntityAIHandler>(); }

    int life() const { return mLifeValue; }
    bool IsDead() const final { return mLifeValue <= 0; }
    int HitRound() const final { return mKind.reach; }
    void Reset() final;
    void SetSpriteDepth(int depth) final;
    void HideLifeBar() final;
    void SetNeighborPark(bool parkedNear) final;
    void Hitted(int value) final;
    void SpellCast() final;

    // Gives up every bubble that it has claimed. It does so by itself when it dies or is recycled.
    virtual void ReleaseClaims();

protected:
    using Rules = mb_data_monster_list;

    static constexpr int NO_SOUND = 0;
    static constexpr Color HURT_COLOR{1, 0, 0, 1};
    // Spells choose among the bubbles from two rows below the top of the screen.
    static constexpr int TARGET_ROW_OFFSET = -2;
    // Lifts a travelling bubble over the others.
    static constexpr int TRAVEL_DEPTH = 10;

    struct Kind {
        int type;
        std::string_view body;
        int reach;
        int hurtSound;
        // For a kind without a row in the monster table.
        int jumpRound = 5;
        int coverCount = 6;
    };

    explicit EntityAIHandler(const Kind& kind) : mKind(kind) {}

    // A subclass that overrides one of these two calls it.
    void Awake() override;
    void OnDisable() override;

    // The turn of a living creature that is on the screen and has no spell running.
    virtual void TakeTurn() = 0;
    virtual void OnDataExchange(const Rules& /*rules*/) {}
    virtual void OnSetSpriteDepth(int /*depth*/) {}
    // Whether a hit takes life now.
    virtual bool WasAttacked() { return true; }
    virtual void OnHitted() {}
    // As the death begins, for a creature that has a host.
    virtual void OnDeadEffect() {}

    // True once for each turn before which it was hurt.
    bool TakeHurtFlag() { return std::exchange(mBeHit, false); }
    // Runs the spell, during which the creature skips its turns. One without a body animation never casts.
    void Cast(std::string_view name, Routine spell);
    void ShowRestingPose();
    void PlaySpell(int framesPerSecond = 6);
    // Waits for the frame's end, begins the spell's frames, and sounds after so many seconds.
    Routine CoWindUp(float seconds, int sound);
    // Blinks now and then, for as long as it is active.
    void StartBlinking(std::string_view name, Ref<UISpriteAnimation> eye);
    // Whether its host rests in a cell of a level being played.
    bool CanFly() const;
    void FlyAway(int sound);
    // Pushes the bubbles around it away, while the object shrinks and swells.
    void BounceExpo(Ref<GameObject> object);
    // Whether the host lies in a bomb's area or a rocket's line.
    bool IsInBlast() const;

    // Replaces any other creature's claim.
    void Claim(Ref<BubbleWidget> bubble);
    bool Claims(const Lease<BubbleWidget>& bubble) const;
    BubbleList BubblesWithinTwoRings() const;

    // Empty while no level is being played.
    static Ref<CrossBoard> Board();
    // Whether the bubble or cover is still in the cell that its record names.
    static bool IsOnBoard(const Lease<BubbleWidget>& widget);
    // T's default for an empty list.
    template <class T>
    static T PickRandom(const SharedList<T>& list) {
        return list.empty() ? T() : list[Random::Range(0, list.size())];
    }
    template <class T>
    static T TakeRandom(SharedList<T>& list) {
        const T picked = PickRandom(list);
        list.Remove(picked);
        return picked;
    }

    Ref<UISpriteAnimation> mAnimCtrl;
    RoundCounter mCastRoundCount;
    bool mIsSpellCast = false;
    // It has lost life since its last turn.
    bool mBeHit = false;
    // This move's shot has landed within its reach.
    bool mIsNeighborPark = false;

private:
    Rules FindRules() const;
    void ShowLife();
    Routine CoCast(Routine spell);
    Routine CoBlink(Ref<UISpriteAnimation> eye);
    Routine CoDead();

    const Kind mKind;
    Ref<UIProgressBar> mLifeBar;
    // Where the body rests.
    Vector3 mRelOffset;
    // Its full life.
    int HEALTH = 100;
    int mLifeValue = 100;
    // Some may have popped, or gone to another creature.
    std::vector<Lease<BubbleWidget>> mClaims;
};
