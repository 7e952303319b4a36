// Finds the widget shaders among the packaged assets.
#pragma once

#include <string_view>

#include "platform/engine/assets/material.h"

class VexilShaderMgr {
public:
    // The packaged shader of that name, else the engine's built-in one, else nothing.
    // With `fullPath` the name is that of the shader's asset.
    static Hold<Shader> Load(std::string_view name, bool fullPath = false);
};
