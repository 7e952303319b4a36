/*
 * Reads the index file that the caller names and keeps the listed template names as they stand,
 * without adding a folder.
 */
#include "assets/scenes/scene_data_tool.h"

#include <nlohmann/json.hpp>

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/json_read.h"

bool SceneDataTool::LoadCFG(const std::string& file) {
    const std::optional<std::string> text = Ostrel::AssetBundleManager::ABLoadText(file, ".json");
    if (!text || text->empty()) return false;

    nlohmann::json root;
    try {
        root = ReadJson(*text);
    } catch (const nlohmann::json::exception& failure) {
        FWDebugUtil::LogError("Bad scene json file {0} : {1}", file, failure.what());
        return false;
    }
    if (!root.is_object()) return false;

    for (const auto& [name, group] : root.items()) {
        if (!group.is_object()) throw std::invalid_argument(fmt::format("{}: \"{}\" is no object", file, name));
        // Groups are stored as they are read, so if a later one throws, mInfo keeps those before
        // it. A "files" of the wrong type throws here, outside the try block that covers the
        // parsing.
        if (name == "GUI") mInfo.GUI = group.value("files", std::vector<std::string>());
        if (name == "independent") mInfo.independent = group.value("files", std::vector<std::string>());
    }
    return true;
}
