/*
 * Keeps one language zone active and answers lookups of texts and asset names for it. Init creates
 * the single component, and SetZone drops the cached texts and rebuilds the asset map. An
 * interface text file is read on first use, parsed by TextParser and kept as a list in LCompare
 * order, which Find searches by halves; sorting and searching must share that order.
 * LoadLuaTextFile takes another path: it writes the parsed lines straight into a Lua table and
 * caches nothing here.
 */
#include "data/localization.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "assets/asset_bundle_manager.h"
#include "data/text/parser.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "foundation/services.h"
#include "foundation/text/strings.h"
#include "foundation/text/utf8.h"
#include "lua_core/lua_to_addon_mgr.h"
#include "platform/pack/ascii.h"
#include "platform/pack/files.h"

REGISTER_TYPE(MBLocalization, Component, "MBLocalization") {}

namespace {

using Ostrel::AssetBundleManager;
using Ostrel::Excel::Source;
using TextInfo = MBLocalization::TextInfo;

std::string ZoneDir(std::string_view zone) {
    return Format("l10n-stable/{0}/", zone);
}

std::string TextFileName(std::string_view zone, std::string_view name) {
    // Zone "en_us" and name "menu" give "l10n-stable/en_us/text/menu"; LoadTableFile supplies the
    // extension.
    return Format("{0}text/{1}", ZoneDir(zone), name);
}

// Hands on every line that has a key.
class TextParser final : private Ostrel::Excel::Parser {
public:
    TextParser(Source source, std::function<void(TextInfo)> receive) : mSource(source), mReceive(std::move(receive)) {}

    void LoadTableText(std::string_view bytes) {
        std::string text(mSource == Source::Decoded ? Ostrel::UTF8::Checked(bytes) : bytes);
        Parse(text, mSource);
    }

    // False when there is no such file.
    bool LoadTableFile(const std::string& uri) {
        const Ostrel::RawData data = AssetBundleManager::ABLoadRaw(uri, ".txt");
        LoadTableText(data.bytes());
        return data.valid();
    }

private:
    // The first cell is the key and the second the text; further cells are counted and dropped.
    // With a single cell the text stays absent, which is not the same as an empty text.
    void AppendText(Ostrel::Excel::RawText cell) override {
        if (mIndex == 0) mLine.name = cell;
        if (mIndex == 1) mLine.text = Ostrel::Excel::MakeNewline(cell);
        ++mIndex;
    }

    void AppendLine() override {
        if (!mLine.name.empty()) mReceive(std::move(mLine));
        // The line has been moved from and must be reset, or a next line without a second cell
        // could show a leftover text.
        mLine = {};
        mIndex = 0;
    }

    Source mSource;
    std::function<void(TextInfo)> mReceive;
    TextInfo mLine;
    std::size_t mIndex = 0;
};

// Shorter keys come first, so that most comparisons end at the length.
struct LCompare {
    // So "b" comes before "ab", unlike in alphabetical order.
    bool operator()(std::string_view a, std::string_view b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

// What `read` gives its parser, in key order. Of equal keys the last holds.
template <class Read>
std::vector<TextInfo> CollectTexts(Read read) {
    // A later line without a second cell also replaces an earlier one, and leaves its key with an
    // absent text.
    std::map<std::string, std::optional<std::string>, LCompare> byKey;
    TextParser parser(Source::Decoded, [&](TextInfo line) { byKey[std::move(line.name)] = std::move(line.text); });
    read(parser);
    std::vector<TextInfo> texts;
    texts.reserve(byKey.size());
    for (auto& [name, text] : byKey) texts.push_back({name, std::move(text)});
    return texts;
}

// The stored file is consulted only when the config is missing or has no bytes. A config of blanks
// is trimmed to an empty string, for which Init takes the base language.
std::string ReadL10nConfig() {
    const auto configured = AssetBundleManager::LoadText("l10n-stable/l10n-config");
    if (configured && !configured->empty()) return std::string(TrimText(*configured));
    const std::string stored = Ostrel::AssetBundleUri::persistentDataPath() + "/cfg/l10n.db";
    return std::filesystem::is_regular_file(stored) ? ReadStoredFile(stored) : std::string();
}

// The name below the zone's folder in lower case, without its extension unless it lies under "Assets/".
std::string AssetKey(std::string_view relativeName) {
    std::string key = ToLowerAscii(relativeName);
    const std::size_t dot = key.rfind('.');
    // "UI/Logo.png" becomes "ui/logo", while "Assets/UI/Logo.png" becomes "assets/ui/logo.png". A
    // name whose only dot comes first is not cut.
    if (!key.starts_with("assets/") && dot != std::string::npos && dot > 0) key.resize(dot);
    return key;
}

}  // namespace

void MBLocalization::Init() {
    if (instance) return;
    const Ref<GameObject> root = AppRoot::rootObject();
    instance = GameObject::Create("Localization", root ? root->transform() : nullptr)->AddComponent<MBLocalization>();
    const std::string zone = ReadL10nConfig();
    instance->SetZone(zone.empty() ? std::string(defl10nName) : zone);
}

void MBLocalization::RetryLoad(std::string zone) {
    // Zones that differ only in case count as the same, so nothing is reloaded for them.
    if (!EqualsIgnoreCase(zone, mZoneName)) SetZone(std::move(zone));
}

void MBLocalization::SetZone(std::string zone) {
    mZoneName = std::move(zone);
    // The cached lists hold the previous zone's texts over the base ones, so they cannot be kept.
    resTextFiles.clear();
    LoadFileMapping(ZoneDir(mZoneName) + "file/");
}

void MBLocalization::LoadFileMapping(const std::string& dir) {
    mbFiles.clear();
    // Files that differ only in a dropped extension share one key, and the last one listed holds.
    for (const std::string& name : AssetBundleManager::GetFiles(dir)) mbFiles[AssetKey(name.substr(dir.size()))] = name;
}

std::string MBLocalization::MakeLangAssetUri(std::string_view uri) {
    if (!instance || uri.empty()) return std::string(uri);
    // The name is lowered but not cut: "UI/Logo" finds the key "ui/logo", while "UI/Logo.png" does
    // not match that key.
    const auto found = instance->mbFiles.find(ToLowerAscii(uri));
    return found != instance->mbFiles.end() ? found->second : std::string(uri);
}

std::optional<std::string> MBLocalization::Find(std::string_view id) {
    if (id.empty() || !instance) return std::nullopt;
    const std::size_t dot = id.find('.');
    // "menu.play" asks for "play" in the file "menu". "menu" and ".play" name no file and come
    // back as they are.
    if (dot == std::string_view::npos || dot == 0) return std::string(id);
    return Find(instance->TextFile(id.substr(0, dot)), id, dot + 1);
}

std::optional<std::string> MBLocalization::Find(std::span<const TextInfo> texts, std::string_view id) {
    const std::size_t dot = id.find('.');
    return Find(texts, id, dot == std::string_view::npos ? 0 : dot + 1);
}

std::optional<std::string> MBLocalization::Find(std::span<const TextInfo> texts, std::string_view id,
                                                std::size_t textIndex) {
    // An id such as "menu." has no key after its dot. The check also keeps substr from throwing
    // for a position past the end.
    if (textIndex >= id.size()) return std::string(id);
    const std::string_view key = id.substr(textIndex);
    // The texts must be in LCompare order, as CollectTexts leaves them. lower_bound returns the
    // first key that is not smaller, so equality is still to be checked.
    const auto found = std::ranges::lower_bound(texts, key, LCompare(), &TextInfo::name);
    return found != texts.end() && found->name == key ? found->text : std::string(id);
}

std::vector<TextInfo> MBLocalization::LoadTexts(std::string_view text1, std::string_view text2) {
    return CollectTexts([&](TextParser& parser) {
        parser.LoadTableText(text1);
        parser.LoadTableText(text2);
    });
}

const std::vector<TextInfo>& MBLocalization::TextFile(std::string_view name) {
    auto found = resTextFiles.find(name);
    // A file that could not be read is kept as an empty list, so it is not tried or reported again
    // until the zone changes. The returned reference lasts until then too.
    if (found == resTextFiles.end()) found = resTextFiles.emplace(name, LoadGUITextFile(name)).first;
    return found->second;
}

std::vector<TextInfo> MBLocalization::LoadGUITextFile(std::string_view name) const {
    return CollectTexts([&](TextParser& parser) {
        // The base file is read first so that the zone's lines override it. Without a base file
        // the zone's own is not read, whereas a missing zone file is no error.
        const std::string base = TextFileName(defl10nName, name);
        if (!parser.LoadTableFile(base)) return FWDebugUtil::LogError("failed load gui text file {0}", base);
        if (mZoneName != defl10nName) parser.LoadTableFile(TextFileName(mZoneName, name));
    });
}

bool MBLocalization::LoadLuaTextFile(std::string_view name) {
    lua_State* L = LuaToAddonMgr::m_L;
    lua_newtable(L);
    TextParser parser(Source::Bytes, [L](const TextInfo& line) {
        LuaRaw::PushBytes(L, line.name);
        // An absent text becomes an empty string, because assigning nil would leave the key out of
        // the table.
        LuaRaw::PushBytes(L, line.text.value_or(""));
        lua_rawset(L, -3);
    });
    const bool hasOwnZone = instance && instance->mZoneName != defl10nName;
    // The two files are not merged here: when the zone has its own, the base language's keys are
    // not added.
    if (hasOwnZone && parser.LoadTableFile(TextFileName(instance->mZoneName, name))) return true;
    const std::string base = TextFileName(defl10nName, name);
    if (parser.LoadTableFile(base)) return true;
    FWDebugUtil::LogError("failed load ui lua text file {0}", base);
    return false;
}
