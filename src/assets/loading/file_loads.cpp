// Loads of whole files as text or bytes. They commit nothing and mark nothing failed.
#include <filesystem>
#include <set>

#include "assets/asset_bundle_manager.h"
#include "assets/catalogue/catalogue.h"
#include "assets/loading/load_timer.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"
#include "platform/engine/system/engine_state.h"
#include "platform/pack/files.h"

namespace Ostrel {
namespace {

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr std::string_view UTF16_LITTLE_MARK = "\xFF\xFE";
constexpr std::string_view UTF16_BIG_MARK = "\xFE\xFF";

// The update files that this run has moved aside.
struct PutAside {
    // Keyed by the path as PutUpdateAside receives it; an entry means that the move has succeeded.
    std::set<std::string> files;
};

// A file without a catalogue entry, or read before there is a catalogue, is looked for in the
// engine's resources. An entry in a package is served only when it is raw; every other case gives
// data that is not valid, which callers turn into nullopt.
RawData ReadCatalogued(std::string_view file) {
    Catalogue* catalogue = Catalogue::Find();
    const Vlk3AssetInfo* info = catalogue ? catalogue->FindEntry(file) : nullptr;
    if (!info || info->sourceType == SourceType::Resources) {
        const Hold<TextAsset> text = Resources::Load<TextAsset>(file);
        return text ? RawData(text->bytes()) : RawData();
    }
    if (info->sourceType != SourceType::Package || info->fileType != Vlk3FileType::Raw) return {};
    // Replaces the step set by the caller's LoadTimer, so its note names the package read instead
    // of the outer call.
    LoadTimer::Step("LoadPackageRaw");
    return AssetBundleManager::LoadPackageRaw(*info);
}

// Copies the bytes, so the result does not depend on the lifetime of the data.
std::optional<std::string> CopyOf(const RawData& data) {
    return data.valid() ? std::optional<std::string>(data.bytes()) : std::nullopt;
}

// Joins bytes in pairs and drops an odd last byte. The bytes 41 00 in little-endian order, or 00
// 41 in big-endian order, both give the unit 0x0041, "A".
std::string FromUtf16Bytes(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // The cast to unsigned matters: where char is signed, a byte such as 0xE9 would extend its
        // sign into the upper half of the unit.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return UTF8::FromUtf16(units);
}

// A byte-order mark picks the encoding and is no part of the text.
std::string DecodeTextFile(std::string_view bytes) {
    const bool bigEndian = bytes.starts_with(UTF16_BIG_MARK);
    if (bigEndian || bytes.starts_with(UTF16_LITTLE_MARK)) {
        // Both UTF-16 marks are two bytes long, so the size of one serves for either.
        return UTF8::Repaired(FromUtf16Bytes(bytes.substr(UTF16_BIG_MARK.size()), bigEndian));
    }
    return UTF8::Repaired(bytes.starts_with(UTF8_MARK) ? bytes.substr(UTF8_MARK.size()) : bytes);
}

// Splits at either break character and leaves out blank lines, so "a\r\n\r\nb" gives "a" and "b".
// An index in the result is therefore not a line number in the text.
std::vector<std::string> LoadLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        if (!line.empty()) lines.emplace_back(line);
        // The minimum covers a last line without a break, where removing one character more than
        // is left would be undefined.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

// The three parts are joined as they stand, so dir must end with its separator and extension must
// bring its dot. With the error code, a path that cannot be examined counts as absent instead of
// throwing.
std::optional<std::string> ReadIfThere(std::string_view dir, std::string_view file, std::string_view extension) {
    const std::string path = fmt::format("{}{}{}", dir, file, extension);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    return ReadStoredFile(path);
}

}  // namespace

std::optional<std::string> AssetBundleManager::LoadText(std::string_view file) {
    const LoadTimer timer = LoadTimer::Load("AssetBundleManager.LoadText", file);
    const RawData data = ReadCatalogued(file);
    if (!data.valid()) return std::nullopt;
    return UTF8::GetString(data.bytes());
}

std::optional<std::string> AssetBundleManager::LoadBytes(std::string_view file) {
    return CopyOf(LoadRaw(file));
}

RawData AssetBundleManager::LoadRaw(std::string_view file) {
    const LoadTimer timer = LoadTimer::Load("AssetBundleManager.LoadRaw", file);
    return ReadCatalogued(file);
}

// A loose file in the resource directory wins over the catalogue. The extension applies to that
// file only; the catalogue is asked for the bare name.
std::optional<std::string> AssetBundleManager::ABLoadText(std::string_view file, std::string_view extension) {
    if (AssetBundleUri::m_exists_res()) {
        if (const auto bytes = ReadIfThere(AssetBundleUri::m_dir_res(), file, extension)) return DecodeTextFile(*bytes);
    }
    return LoadText(file);
}

// Follows the same order as ABLoadText, to tell where its text comes from: the loose file's path,
// or the package's file with the name in brackets, or just the name for anything else.
std::string AssetBundleManager::ABSourceOf(std::string_view file, std::string_view extension) {
    const std::string developers = fmt::format("{}{}{}", AssetBundleUri::m_dir_res(), file, extension);
    std::error_code ignored;
    if (AssetBundleUri::m_exists_res() && std::filesystem::is_regular_file(developers, ignored)) return developers;
    Catalogue* catalogue = Catalogue::Find();
    const Vlk3AssetInfo* info = catalogue ? catalogue->FindEntry(file) : nullptr;
    if (!info || info->sourceType != SourceType::Package) return std::string(file);
    return fmt::format("{} ({})", catalogue->PackageOf(*info).fileUri, file);
}

std::optional<std::string> AssetBundleManager::LoadInstalledText(std::string_view file) {
    Catalogue* catalogue = Catalogue::Find();
    if (!catalogue) return std::nullopt;
    const RawData data = catalogue->ReadInstalled(file);
    if (!data.valid()) return std::nullopt;
    return UTF8::GetString(data.bytes());
}

// Gives the package file that serves this asset, unless it is the installed game's own, so nullopt
// also means that no update is involved.
std::optional<std::string> AssetBundleManager::UpdateFileOf(std::string_view file) {
    Catalogue* catalogue = Catalogue::Find();
    const Vlk3AssetInfo* info = catalogue ? catalogue->FindEntry(file) : nullptr;
    if (!info || info->sourceType != SourceType::Package) return std::nullopt;
    const std::string& uri = catalogue->PackageOf(*info).fileUri;
    if (uri == AssetBundleUri::mAppDataPath()) return std::nullopt;
    return uri;
}

bool AssetBundleManager::PutUpdateAside(const std::string& updateFile, std::string_view reason) {
    auto& putAside = EngineState<PutAside>().files;
    // A file moved earlier counts as success and is neither moved nor logged again.
    if (putAside.contains(updateFile)) return true;
    try {
        const std::filesystem::path aside = KeepAside(updateFile);
        // Entered only once KeepAside has returned, so a failed move is tried again at the next
        // call.
        putAside.insert(updateFile);
        FWDebugUtil::LogError("{0}, so the update file {1} is kept as {2}, and the installed game serves", reason,
                              updateFile, aside.filename().string());
        return true;
    } catch (const std::system_error& stuck) {
        FWDebugUtil::LogError("{0}, so the installed game serves; the update file {1} cannot be kept aside ({2})",
                              reason, updateFile, stuck.code().message());
        return false;
    }
}

std::optional<std::string> AssetBundleManager::ABLoadBytes(std::string_view file, std::string_view extension) {
    return CopyOf(ABLoadRaw(file, extension));
}

RawData AssetBundleManager::ABLoadRaw(std::string_view file, std::string_view extension) {
    if (AssetBundleUri::m_exists_res()) {
        if (auto bytes = LoadReplacementBytes(AssetBundleUri::m_dir_res(), file, extension)) {
            // Moves the bytes into the result, which spares a copy of a large file.
            return RawData(std::move(*bytes));
        }
    }
    return LoadRaw(file);
}

std::optional<std::string> AssetBundleManager::LoadReplacementBytes(std::string_view dir, std::string_view file,
                                                                    std::string_view extension) {
    std::optional<std::string> bytes = ReadIfThere(dir, file, extension);
    if (!bytes) return bytes;
    if (bytes->starts_with(UTF16_LITTLE_MARK)) return FromUtf16Bytes(*bytes, false);
    // Only the mark is cut; bytes that start with none of the marks come back exactly as stored,
    // with no repair as in DecodeTextFile.
    if (bytes->starts_with(UTF8_MARK)) bytes->erase(0, UTF8_MARK.size());
    return bytes;
}

std::vector<std::string> AssetBundleManager::ABLoadLines(std::string_view bytes) {
    // The checked text may be a temporary; it lasts until LoadLines returns, and the lines are
    // strings of their own.
    return LoadLines(UTF8::Checked(bytes));
}

}  // namespace Ostrel
