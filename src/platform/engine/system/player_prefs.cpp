#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/core/log.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine.h"
#include "platform/pack/files.h"

namespace {

using nlohmann::json;

std::optional<json> gValues;

// Empty without a data folder.
std::filesystem::path StorePath() {
    const std::filesystem::path& folder = Engine::Get().options().dataDir;
    return folder.empty() ? folder : folder / "prefs.json";
}

json& Values() {
    if (gValues) return *gValues;
    Engine::Get().AtShutdown([] { gValues.reset(); });
    gValues = json::object();
    Guarded("preferences", [] {
        if (std::filesystem::exists(StorePath())) gValues = json::parse(ReadFile(StorePath())).get<json::object_t>();
    });
    return *gValues;
}

void Save() {
    if (StorePath().empty()) return;
    Guarded("preferences",
            [] { ReplaceFile(StorePath(), Values().dump(1, ' ', false, json::error_handler_t::replace)); });
}

void Store(const std::string& key, const json& value) {
    if (std::exchange(Values()[key], value) != value) Save();
}

}  // namespace

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const json value = Values().value(key, json());
    return value.is_string() ? value.get<std::string>() : fallback;
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    const json value = Values().value(key, json());
    return value.is_number_integer() ? value.get<int>() : fallback;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store(key, value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Save();
}
