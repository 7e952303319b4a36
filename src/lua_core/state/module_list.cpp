#include "lua_core/state/module_list.h"

#include <nlohmann/json.hpp>

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/system/json_read.h"
#include "platform/pack/ascii.h"

namespace {

using Json = nlohmann::ordered_json;

class ListReader {
public:
    bool LoadModule(const std::string& path) {
        const auto text = Ostrel::AssetBundleManager::ABLoadText(path, ".json");
        if (!text) return false;
        if (std::ranges::any_of(mOpen, [&](const std::string& open) { return EqualsIgnoreCase(open, path); })) {
            return Refuse(path, "it lists itself");
        }
        try {
            mOpen.push_back(path);
            const bool read = Read(ReadJson<Json>(*text));
            mOpen.pop_back();
            return read;
        } catch (const Json::exception& failure) {
            return Refuse(path, failure.what());
        }
    }

    std::vector<LuaToAddon::AddonMetaData> modules;

private:
    static bool Refuse(const std::string& path, const char* reason) {
        FWDebugUtil::LogError("bad addon json file {0} : {1}", path, reason);
        return false;
    }

    bool Read(const Json& list) {
        if (list.is_array()) {
            return std::ranges::all_of(list, [&](const Json& path) { return LoadModule(path.get<std::string>()); });
        }
        if (!list.is_object()) return false;
        for (const auto& [name, module] : list.items()) {
            modules.push_back({name, module.value("files", std::vector<std::string>())});
        }
        return true;
    }

    std::vector<std::string> mOpen;
};

}  // namespace

std::vector<LuaToAddon::AddonMetaData> LuaToAddon::LoadModules() {
    ListReader reader;
    reader.LoadModule("lua/src/module");
    return std::move(reader.modules);
}
