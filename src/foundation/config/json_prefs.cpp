#include "foundation/config/json_prefs.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"
#include "platform/engine/core/math.h"
#include "platform/pack/files.h"

namespace {

template <class Value>
struct Key {
    const char* name;
    Value JsonGamePrefs::* field;
};

constexpr Key<bool> SWITCHES[] = {{"mEnableMusic", &JsonGamePrefs::mEnableMusic},
                                  {"mEnableSound", &JsonGamePrefs::mEnableSound},
                                  {"mEnableVoice", &JsonGamePrefs::mEnableVoice}};
constexpr Key<int> VOLUMES[] = {{"mMusicVolume", &JsonGamePrefs::mMusicVolume},
                                {"mSoundVolume", &JsonGamePrefs::mSoundVolume},
                                {"mVoiceVolume", &JsonGamePrefs::mVoiceVolume}};

// The parser's own text quotes what it read, and the file's bytes are never echoed.
void LogFailure(const std::string& file, const std::exception& failure) {
    const auto* broken = dynamic_cast<const nlohmann::json::parse_error*>(&failure);
    const std::string reason = broken ? fmt::format("not JSON, at byte {}", broken->byte) : failure.what();
    FWDebugUtil::LogError("UJsonBaseC error : {0}: {1}", file, reason);
}

}  // namespace

UJsonBaseC::UJsonBaseC(std::string_view name)
    : mConfigUri(Ostrel::AssetBundleUri::m_dir_cfg() + std::string(name) + ".txt") {}

void UJsonBaseC::Load() {
    try {
        if (std::filesystem::exists(mConfigUri)) ReadFields(nlohmann::ordered_json::parse(ReadFile(mConfigUri)));
    } catch (const std::exception& failure) {
        LogFailure(mConfigUri, failure);
    }
}

void UJsonBaseC::Save() {
    try {
        auto object = nlohmann::ordered_json::object();
        WriteFields(object);
        Ostrel::AssetBundleUri::VerifyFileDir(mConfigUri);
        Ostrel::UTF8::SaveText(mConfigUri, object.dump());
    } catch (const std::exception& failure) {
        LogFailure(mConfigUri, failure);
    }
}

void JsonGamePrefs::ReadFields(const nlohmann::ordered_json& object) {
    for (const auto& [name, field] : SWITCHES) this->*field = object.value(name, this->*field);
    for (const auto& [name, field] : VOLUMES) this->*field = ToInt(object.value<double>(name, this->*field));
}

void JsonGamePrefs::WriteFields(nlohmann::ordered_json& object) const {
    for (const auto& [name, field] : SWITCHES) object[name] = this->*field;
    for (const auto& [name, field] : VOLUMES) object[name] = this->*field;
}
