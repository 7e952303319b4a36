/*
 * Ties board creatures to bubble types: a type code picks a row of KINDS, and the row names the
 * template that Create spawns. Of goes the other way, from a bubble to the creature among its
 * children.
 */
#include "board/board_creature.h"

#include "board/creature_kinds.h"
#include "board/widget/bubble_widget.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

// In the order of their type codes.
constexpr CreatureKind KINDS[] = {
    {"Cat", "addons/parvos/CatAICreator", "addons/atlas/CAT", 1.8f},
    {"Dog", "addons/parvos/DogAICreator", "addons/atlas/DOG", 2},
    {"Worm", "addons/parvos/WormAICreator", "addons/atlas/WORM", 3},
    {"Sparrow", "addons/parvos/SparrowAICreator", "addons/atlas/BIRD", 2},
    {"TreeDemon", "addons/parvos/TreeAICreator", "addons/atlas/TREE2", 3, -10},
    {"Owl", "addons/parvos/OwlAICreator", "addons/atlas/OWL", 3},
    {"Firefly", "addons/parvos/FireflyAICreator", "addons/atlas/FIREFLY-idle", 2, 16},
    {"Snake", "addons/parvos/SnakeAICreator", "addons/atlas/SNAKE", 3},
    {"Spider", "addons/parvos/SpiderAICreator", "addons/atlas/SPIDER", 2, 16},
};

}  // namespace

REGISTER_TYPE(BoardCreature, Component, "BoardCreature") {
    type.Field("mSprite", &BoardCreature::mSprite);
}

const CreatureKind* CreatureKind::Find(int type) {
    // The code's distance from Cat is the row, so Cat + 2 gives Worm. IsCreatureType must accept
    // no code beyond the last row, and a new kind needs its row at the matching place.
    return BubblePredicates::IsCreatureType(type) ? &KINDS[type - BubbleType::Cat] : nullptr;
}

Ref<BoardCreature> BoardCreature::Create(int type, Ref<GameObject> parent) {
    const CreatureKind* kind = CreatureKind::Find(type);
    return kind ? Spawn<BoardCreature>(parent, kind->templateName) : nullptr;
}

Ref<BoardCreature> BoardCreature::Of(Ref<BubbleWidget> bubble) {
    return bubble ? bubble->ChildAs<BoardCreature>() : nullptr;
}

int BoardCreature::GetIsBubbleType() const {
    // A creature without a bubble reports NO_BUBBLE_TYPE.
    return mBubbleParent ? mBubbleParent->type() : NO_BUBBLE_TYPE;
}
