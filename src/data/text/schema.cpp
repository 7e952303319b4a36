/*
 * Reads a table's schema from JSON. Parse accepts a document without "fields" or "files" and keeps
 * them absent; the accessors throw when such a member is asked for, so a schema need only hold
 * what its user reads. Require and Load turn a null or missing schema into exceptions, which
 * RawTable::LoadJson catches and logs.
 */
#include "data/text/schema.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "assets/asset_bundle_manager.h"
#include "platform/engine/core/math.h"
#include "platform/engine/system/json_read.h"

namespace Ostrel {
namespace {

// A member that is null counts as absent. Throws unless `object` is one.
template <class T>
std::optional<T> Member(const nlohmann::json& object, const char* key) {
    const auto& members = object.get_ref<const nlohmann::json::object_t&>();
    const auto found = members.find(key);
    if (found == members.end() || found->second.is_null()) return std::nullopt;
    return found->second.template get<T>();
}

int IntMember(const nlohmann::json& object, const char* key, int fallback) {
    // The number passes through double and ToInt, whether it is written 1 or 1.0.
    return ToInt(Member<double>(object, key).value_or(fallback));
}

}  // namespace

// The JSON library finds this by argument-dependent lookup when it converts the elements of
// "fields", so it must stay in RawField's namespace.
static void from_json(const nlohmann::json& json, RawField& field) {
    field.name = Member<std::string>(json, "name").value_or("");
    field.type = Member<std::string>(json, "type").value_or("");
    field.index = IntMember(json, "index", 0);
    field.ignore = Member<bool>(json, "ignore").value_or(false);
}

std::optional<RawConfig> RawConfig::Parse(std::string_view json) {
    const auto document = ReadJson(json);
    if (document.is_null()) return std::nullopt;
    RawConfig config;
    // An empty list counts as present: fields() returns it, and throws just for an absent or null
    // one.
    config.mFields = Member<std::vector<RawField>>(document, "fields");
    config.mFiles = Member<std::vector<std::string>>(document, "files");
    config.ignoreTitle = IntMember(document, "ignoreTitle", config.ignoreTitle);
    return config;
}

RawConfig RawConfig::Require(std::string_view json) {
    auto config = Parse(json);
    if (!config) throw std::runtime_error("the schema is null");
    // Moving out of the optional spares a copy of both lists.
    return std::move(*config);
}

RawConfig RawConfig::Load(const std::string& uri) {
    const auto json = AssetBundleManager::ABLoadText(uri, ".json");
    if (!json) throw std::runtime_error("there is no such schema");
    return Require(*json);
}

const std::vector<RawField>& RawConfig::fields() const {
    if (!mFields) throw std::runtime_error("the schema has no \"fields\"");
    return *mFields;
}

const std::vector<std::string>& RawConfig::files() const {
    if (!mFiles) throw std::runtime_error("the schema has no \"files\"");
    return *mFiles;
}

}  // namespace Ostrel
