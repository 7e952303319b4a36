/*
 * Builds, checks and publishes the settings that the program runs with. Apply lays the keys of a
 * JSON text over a copy of the object, checks the result as a whole and only then replaces the
 * object; ApplyFile and ApplyFrom do the same for a file and put its name in the complaint.
 * Install checks once more, passes the update key and the options host on to their users, and
 * makes the settings the ones that Get answers.
 */
#include "foundation/config/settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "foundation/config/game_global.h"
#include "platform/engine/system/json_read.h"
#include "platform/engine/system/load_failure.h"
#include "platform/pack/files.h"
#include "platform/pack/signature.h"

namespace {

constexpr std::size_t PUBLIC_KEY_DIGITS = 64;
// Longer than any version that the game has had, and short enough for a line of the log.
constexpr std::size_t LONGEST_VERSION = 40;

// Constructed with the defaults on the first call, which is why Get has an answer before Install.
Settings& Installed() {
    static Settings settings;
    return settings;
}

// No complaint quotes a value, since that might be the cipher key.
void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error("bad settings: " + complaint);
}

std::string TextOf(const std::string& key, const nlohmann::json& value) {
    Require(value.is_string(), key + " is not a text");
    return value.get<std::string>();
}

// Merges unit by unit: kinds that the object leaves out keep their ids, and a kind not seen before
// is added.
void SetAdUnits(Settings& settings, const nlohmann::json& units) {
    Require(units.is_object(), "adUnits is not an object");
    for (const auto& [kind, unit] : units.items()) settings.adUnits[kind] = TextOf("adUnits." + kind, unit);
}

void SetKey(Settings& settings, const std::string& key, const nlohmann::json& value) {
    static const std::map<std::string_view, std::string Settings::*> TEXTS = {
        {"appVersion", &Settings::appVersion},   {"host", &Settings::host},
        {"cipherKey", &Settings::cipherKey},     {"updatePublicKey", &Settings::updatePublicKey},
        {"optionsHost", &Settings::optionsHost}, {"diagnosticsAddress", &Settings::diagnosticsAddress}};
    if (key == "adUnits") return SetAdUnits(settings, value);
    const auto field = TEXTS.find(key);
    // An unknown key is refused rather than skipped, so a misspelt one cannot pass unnoticed.
    Require(field != TEXTS.end(), "unknown key " + key);
    settings.*field->second = TextOf(key, value);
}

// Numbers with dots between them, such as 1.0.0.0: the update folder is kept for one version, and a version that
// is empty would match a missing record.
bool IsVersion(std::string_view version) {
    if (version.empty() || version.size() > LONGEST_VERSION || version.starts_with('.') || version.ends_with('.'))
        return false;
    // The character test alone would let "1..0" through, so doubled dots are looked for
    // separately.
    return version.find("..") == std::string_view::npos &&
           version.find_first_not_of("0123456789.") == std::string_view::npos;
}

void Check(const Settings& settings) {
    Require(IsVersion(settings.appVersion), "appVersion is not a version such as 1.0.0.0");
    Require(!settings.cipherKey.empty(), "cipherKey is empty");
    Require(settings.host == "offline" || settings.host == "sandbox", "host is neither offline nor sandbox");
    const std::string& key = settings.updatePublicKey;
    Require(key.empty() || (key.size() == PUBLIC_KEY_DIGITS &&
                            key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos),
            "updatePublicKey is not 64 hexadecimal digits");
}

}  // namespace

const Settings& Settings::Get() {
    return Installed();
}

void Settings::Install(Settings settings) {
    // First, so that settings that fail the check leave the pack key, the options host and the
    // installed object untouched.
    Check(settings);
    Pack::SetPublicKey(settings.updatePublicKey);
    // Copied before the move below empties the argument.
    GameGlobal::OptIP = settings.optionsHost;
    Installed() = std::move(settings);
}

void Settings::Apply(std::string_view json) {
    Require(!json.empty(), "it is empty");
    nlohmann::json object;
    try {
        object = ReadJson(json);
    } catch (const nlohmann::json::exception& failure) {
        // The JSON library's exceptions are not std::runtime_error; restated as one, the complaint
        // is caught by ApplyFrom and gets the file's name.
        Require(false, LoadFailureReason(failure));
    }
    Require(object.is_object(), "not a JSON object");
    Settings changed = *this;
    for (const auto& [key, value] : object.items()) SetKey(changed, key, value);
    // The merged copy is checked, not the text alone, so a file with a single key passes if the
    // other values are already sound.
    Check(changed);
    *this = std::move(changed);
}

std::string Settings::ApplyFile(const std::filesystem::path& file) {
    std::string json = ReadGivenFile(file);
    ApplyFrom(file, json);
    return json;
}

void Settings::ApplyFrom(const std::filesystem::path& file, std::string_view json) {
    try {
        Apply(json);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(file.string() + ": " + failure.what());
    }
}
