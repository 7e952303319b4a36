// Keeps the assets that a template lists loaded for as long as the object exists.
#pragma once

#include <vector>

#include "platform/engine/scene.h"

class VexilSasRefList final : public Component {
public:
    std::vector<Hold<Object>> assets;
};
