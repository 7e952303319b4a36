// What the board needs of a creature; the base of the creatures' own base class. A bubble of a creature type spawns
// the creature's template, which carries one, and then layers, links, scales and resets it.
#pragma once

#include "platform/engine/scene.h"

class BubbleWidget;
class UISprite;

class BoardCreature : public Component {
public:
    // The type of a creature that sits on no bubble.
    static constexpr int NO_BUBBLE_TYPE = 3000;

    // Spawns the pooled template of a creature type; nothing for another type or a missing template.
    static Ref<BoardCreature> Create(int type, Ref<GameObject> parent);
    // The creature that sits on the bubble, if any.
    static Ref<BoardCreature> Of(Ref<BubbleWidget> bubble);

    int GetIsBubbleType() const;

    virtual bool IsDead() const = 0;
    // How many rings away a landing shot still hurts it.
    virtual int HitRound() const = 0;
    virtual void Reset() = 0;
    virtual void SetSpriteDepth(int depth) = 0;
    virtual void HideLifeBar() = 0;
    virtual void SetNeighborPark(bool parkedNear) = 0;
    virtual void Hitted(int value) = 0;
    virtual void SpellCast() {}
    virtual void SkipCast() {}
    virtual void InitBoard() {}
    // A bubble that it had claimed has popped.
    virtual void OnMatchHitted(Ref<BubbleWidget> /*bubble*/) {}

    // The body, by whose width the creature is scaled. Set it in the template or when waking.
    Ref<UISprite> mSprite;
    Ref<BubbleWidget> mBubbleParent;
};
