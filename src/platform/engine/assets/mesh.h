// A mesh. Templates may name and bind one, but the game is flat and nothing draws it.
#pragma once

#include "platform/engine/assets/asset.h"

class Mesh final : public Asset {
public:
    bool isReadable = true;
};
