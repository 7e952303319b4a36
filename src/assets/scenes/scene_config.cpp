/*
 * Reads a scene's index file and turns the listed names into full asset names.
 */
#include "assets/scenes/scene_config.h"

#include <nlohmann/json.hpp>

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"

namespace {

// A group without "files" gives an empty list, but one whose "files" is not an array of strings
// throws a JSON exception, which Load does not catch. For scene "7", "Menu" under "GUI" becomes
// "scenes/7/gui/Menu".
std::vector<std::string> FilesOf(const nlohmann::json& group, const std::string& folder) {
    std::vector<std::string> files = group.value("files", std::vector<std::string>());
    for (std::string& file : files) file.insert(0, folder);
    return files;
}

}  // namespace

std::optional<SceneConfig> SceneConfig::Load(const std::string& nameId) {
    SceneConfig config;
    config.nameId = nameId;
    config.scenePath = "scenes/" + nameId;
    const std::string file = config.scenePath + "/index";
    const std::optional<std::string> text = Ostrel::AssetBundleManager::ABLoadText(file, ".json");
    if (!text || text->empty()) return std::nullopt;

    nlohmann::json root;
    try {
        root = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& failure) {
        FWDebugUtil::LogError("Bad scene json file {0} : {1}", file, failure.what());
        return std::nullopt;
    }
    if (!root.is_object()) return std::nullopt;

    for (const auto& [name, group] : root.items()) {
        // Checked before the name, so an unknown group must be an object too, though its content
        // is then ignored.
        if (!group.is_object()) throw std::invalid_argument(fmt::format("{}: \"{}\" is no object", file, name));
        if (name == "GUI") config.vexilNames = FilesOf(group, config.scenePath + "/gui/");
        if (name == "independent") config.independentNames = FilesOf(group, config.scenePath + "/independent/");
    }
    return config;
}
