// The list of a game scene's templates, "scenes/<id>/index":
//
//     {"GUI": {"files": ["Menu"]},               scenes/<id>/gui/Menu, in the widget layer
//      "independent": {"files": ["Backdrop"]}}   scenes/<id>/independent/Backdrop, in the world layer
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SceneConfig {
    // Nothing when the file is missing, empty or no JSON object. Throws for a group that is malformed.
    static std::optional<SceneConfig> Load(const std::string& nameId);

    std::string nameId;
    std::string scenePath;
    // Full asset names.
    std::vector<std::string> vexilNames;
    std::vector<std::string> independentNames;
};
