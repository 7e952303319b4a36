/*
 * Registers the component under its dotted name, with gameId as a field.
 */
#include "ui/game_index_component.h"

REGISTER_TYPE(GameMod::GameIndexComponent, Component, "GameMod.GameIndexComponent") {
    type.Field("gameId", &GameMod::GameIndexComponent::gameId);
}
