/*
 * Keeps an object's fields in a JSON text file and brings them back when the object is first used.
 * Load hands the parsed text to ReadWhole, which fills a copy through ReadFields and assigns it
 * only when nothing has thrown, so a bad value leaves the object as it was. Changes are written by
 * Save, directly or once through SaveAtEndOfFrame, unless Load has barred writing. Neither Load
 * nor Save lets a std::exception from reading or writing reach its caller.
 */
#include "foundation/config/json_prefs.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"
#include "platform/engine/core/math.h"
#include "platform/engine/system/json_read.h"
#include "platform/engine/system/load_failure.h"
#include "platform/pack/files.h"

namespace {

constexpr int MAX_VOLUME = 100;

// Pairs a key of the file with the member that it fills, so that reading and writing go through
// the same tables and cannot disagree on a name.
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

void LogFailure(const std::string& file, const std::string& reason) {
    FWDebugUtil::LogError("UJsonBaseC error : {0}: {1}", file, reason);
}

}  // namespace

UJsonBaseC::UJsonBaseC(std::string_view name)
    : mConfigUri(Ostrel::AssetBundleUri::m_dir_cfg() + std::string(name) + ".txt") {}

// What stands at the file's place and cannot be read is moved aside, so that the next save does not overwrite it;
// where it cannot be moved, nothing is saved.
void UJsonBaseC::Load() {
    try {
        // With no file yet, the object simply keeps its initial values, and nothing is logged.
        if (std::filesystem::exists(mConfigUri))
            ReadWhole(ReadJson<nlohmann::ordered_json>(ReadStoredFile(mConfigUri)));
    } catch (const std::exception& failure) {
        try {
            const std::filesystem::path aside = KeepAside(mConfigUri);
            LogFailure(mConfigUri, LoadFailureReason(failure) + "; it is kept as " + aside.filename().string());
        } catch (const std::system_error& stuck) {
            mWritable = false;
            LogFailure(mConfigUri, LoadFailureReason(failure) + "; it cannot be kept aside (" + stuck.code().message() +
                                       "), so it is not written");
        }
    }
}

void UJsonBaseC::Save() {
    if (!mWritable) return;
    try {
        auto object = nlohmann::ordered_json::object();
        WriteFields(object);
        Ostrel::AssetBundleUri::VerifyFileDir(mConfigUri);
        Ostrel::UTF8::SaveText(mConfigUri, object.dump());
    } catch (const std::exception& failure) {
        LogFailure(mConfigUri, LoadFailureReason(failure));
    }
}

// The object lives until the engine's shutdown handlers, which run after the last of these tasks.
void UJsonBaseC::SaveAtEndOfFrame() {
    if (std::exchange(mSaveDue, true)) return;
    Engine::Get().AtEndOfFrame([this] {
        // Cleared before the save, so that a later change can book another one.
        mSaveDue = false;
        Save();
    });
}

// A key that is missing keeps the field's present value; one of the wrong type throws, which makes
// Load set the whole file aside.
void JsonGamePrefs::ReadFields(const nlohmann::ordered_json& object) {
    for (const auto& [name, field] : SWITCHES) this->*field = object.value(name, this->*field);
    // Read as a double, so a fraction is accepted too, then forced into 0 to 100: 250 becomes 100
    // and -5 becomes 0.
    for (const auto& [name, field] : VOLUMES)
        this->*field = std::clamp(ToInt(object.value<double>(name, this->*field)), 0, MAX_VOLUME);
}

void JsonGamePrefs::WriteFields(nlohmann::ordered_json& object) const {
    for (const auto& [name, field] : SWITCHES) object[name] = this->*field;
    for (const auto& [name, field] : VOLUMES) object[name] = this->*field;
}
