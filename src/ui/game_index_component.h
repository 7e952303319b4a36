// A number by which scripts and screens tell objects apart.
#pragma once

#include "platform/engine/scene.h"

namespace GameMod {

class GameIndexComponent final : public Component {
public:
    int gameId = 0;
};

}  // namespace GameMod
