#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/engine/core/log.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine.h"
#include "platform/engine/system/json_read.h"
#include "platform/engine/system/load_failure.h"
#include "platform/pack/files.h"

namespace {

using nlohmann::json;

constexpr std::string_view FILE_NAME = "prefs.json";

// After a failed write the frames wait twice as long each time, up to this, so that a disk that stays full is not
// tried, and logged, in every frame.
constexpr int LONGEST_WAIT_FRAMES = 256;

struct PrefsFile {
    json values = json::object();
    // Changed since the last write that succeeded.
    bool unsaved = false;
    // False once a file that could not be read could not be kept aside either: writing would lose it.
    bool writable = true;
    // Frames to let pass before the end of a frame tries again, and the wait after the next failure.
    int framesToWait = 0;
    int nextWait = 1;
};

std::optional<PrefsFile> gPrefs;

// Empty without a data folder.
std::filesystem::path StorePath() {
    const std::filesystem::path& folder = Engine::Get().options().dataDir;
    return folder.empty() ? folder : folder / FILE_NAME;
}

// A file that cannot be read is moved aside, so that the next store does not overwrite what it held.
void KeepAside(PrefsFile& prefs, const std::filesystem::path& path, std::string_view reason) {
    try {
        const std::filesystem::path aside = ::KeepAside(path);
        EngineLog::Error(fmt::format("The preferences {} cannot be read ({}); they are kept as {}", path.string(),
                                     reason, aside.filename().string()));
    } catch (const std::system_error& failure) {
        prefs.writable = false;
        EngineLog::Error(fmt::format("The preferences {} cannot be read ({}) nor kept aside ({}); they are not written",
                                     path.string(), reason, failure.code().message()));
    }
}

// The preferences hold texts and numbers only, so a file with anything else in it is not theirs.
void Load(PrefsFile& prefs) {
    const std::filesystem::path path = StorePath();
    if (std::error_code unreachable; path.empty() || !std::filesystem::exists(path, unreachable)) return;
    try {
        json values = ReadJson(ReadStoredFile(path)).get<json::object_t>();
        const auto held = [](const json& value) { return value.is_string() || value.is_number(); };
        if (!std::ranges::all_of(values, held)) throw std::runtime_error("a value is neither a text nor a number");
        prefs.values = std::move(values);
    } catch (const std::exception& failure) {
        KeepAside(prefs, path, LoadFailureReason(failure));
    }
}

// The mark stays until a write succeeds, so that a write that fails is made again. True when the file holds every
// change, or there is no file to hold them.
bool Write() {
    PrefsFile& prefs = *gPrefs;
    if (!prefs.unsaved || StorePath().empty()) return true;
    const bool written =
        prefs.writable && Guarded("preferences", [&] {
            ReplaceFile(StorePath(), prefs.values.dump(-1, ' ', false, json::error_handler_t::replace));
        });
    prefs.unsaved = !written;
    prefs.framesToWait = written ? 0 : prefs.nextWait;
    prefs.nextWait = written ? 1 : std::min(prefs.nextWait * 2, LONGEST_WAIT_FRAMES);
    return written;
}

PrefsFile& ThePrefs() {
    if (gPrefs) return *gPrefs;
    // What is still unsaved when the engine ends is written then.
    Engine::Get().AtShutdown([] {
        Write();
        gPrefs.reset();
    });
    Load(gPrefs.emplace());
    return *gPrefs;
}

json& Values() {
    return ThePrefs().values;
}

void Changed() {
    ThePrefs().unsaved = true;
}

void Store(const std::string& key, const json& value) {
    if (std::exchange(Values()[key], value) != value) Changed();
}

}  // namespace

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const json value = Values().value(key, json());
    return value.is_string() ? value.get<std::string>() : fallback;
}

// A whole number beyond an int's range is held at its end rather than cut to its low bits.
int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    const json value = Values().value(key, json());
    if (value.is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT_MAX));
    if (!value.is_number_integer()) return fallback;
    return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), INT_MIN, INT_MAX));
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store(key, value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) Changed();
}

bool PlayerPrefs::Save() {
    return !gPrefs || Write();
}

void PlayerPrefs::EndFrame() {
    if (gPrefs && gPrefs->unsaved && --gPrefs->framesToWait < 0) Write();
}
