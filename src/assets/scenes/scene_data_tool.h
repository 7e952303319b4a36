// The list of a game scene's templates, "scenes/<id>/index":
//
//     {"GUI": {"files": ["Menu"]},               scenes/<id>/gui/Menu, in the widget layer
//      "independent": {"files": ["Backdrop"]}}   scenes/<id>/independent/Backdrop, in the world layer
#pragma once

#include <string>
#include <vector>

struct SceneDataTool {
    // The names as listed; a missing group has none.
    struct CFGINFO_T {
        std::vector<std::string> GUI;
        std::vector<std::string> independent;
    };

    explicit SceneDataTool(const std::string& nameId) : mNameId(nameId), mScenePath("scenes/" + nameId) {}

    // False when the file is missing, empty or no JSON object. Throws for a group that is malformed.
    bool LoadCFG(const std::string& file);

    std::string mNameId;
    std::string mScenePath;
    CFGINFO_T mInfo;
};
