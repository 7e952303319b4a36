// bubble-content-check PACKAGE: loads every asset of a package, with every type of the game registered, and
// names each file that has a missing sprite, sound, template, script, field, reference or palette button.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "editor/bubble_creator_scene.h"
#include "foundation/text/strings.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/core/log.h"
#include "platform/engine/parts/audio.h"
#include "platform/engine/scene.h"
#include "platform/engine/system/engine.h"
#include "platform/engine/system/json_read.h"
#include "platform/pack/ascii.h"
#include "platform/pack/package.h"
#include "widgets/controls/ui_button.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"
#include "widgets/text/ui_font.h"

namespace {

using Bundles = std::vector<std::shared_ptr<AssetBundle>>;
// The raw entries of the packs, by their names in lower case.
using RawFiles = std::map<std::string, Pack::Region>;
using Pack::Archive;

// Compared with the lower-cased names in RawFiles, so this and ROOT_MODULE_LIST must be lower case
// themselves.
constexpr std::string_view SOUND_TABLE = "mb/sound_list";
constexpr std::string_view SOUND_FOLDER = "Sounds/";
constexpr std::string_view ROOT_MODULE_LIST = "lua/src/module";

// Goes through the log as an error, which main's sink turns into a printed line and exit code 1.
// Errors that are logged elsewhere during a load count in the same way.
void Report(std::string_view file, std::string_view fault) {
    EngineLog::Error(fmt::format("{}: {}", file, fault));
}

// The first bundle that contains the name decides, even if its load comes back empty; the built-in
// resources serve names that no bundle has. The checks take an empty result as a missing asset.
Hold<Object> Load(const Bundles& bundles, const std::string& name) {
    for (const auto& bundle : bundles) {
        if (bundle->Contains(name)) return bundle->LoadAsset(name);
    }
    return Resources::Load(name);
}

// An object that shows no sprite yet, or has no atlas yet, gets them from code.
void CheckSprite(const std::string& file, const Object& owner, Ref<UIAtlas> atlas, const std::string& name) {
    if (!atlas || name.empty() || atlas->GetSprite(name)) return;
    Report(file,
           fmt::format(R"("{}" names the sprite "{}", which the atlas "{}" lacks)", owner.name(), name, atlas->name()));
}

void CheckSprites(const std::string& file, const GameObject& root) {
    for (const Ref<UISprite>& sprite : root.GetComponentsInChildren<UISprite>(true)) {
        const Ref<UIAtlas> atlas = sprite->atlas();
        CheckSprite(file, *sprite, atlas, sprite->spriteName());
        if (const auto button = sprite->gameObject()->GetComponent<UIButton>()) {
            for (const std::string& name : {button->hoverSprite, button->pressedSprite, button->disabledSprite}) {
                CheckSprite(file, *button, atlas, name);
            }
        }
        const auto animation = sprite->gameObject()->GetComponent<UISpriteAnimation>();
        // An animation holds a prefix and no full name, so one matching sprite in the atlas is
        // enough.
        if (atlas && animation && atlas->GetListOfSprites(animation->namePrefix()).empty()) {
            Report(file, fmt::format(R"("{}" animates "{}", and no sprite begins so)", sprite->name(),
                                     animation->namePrefix()));
        }
    }
    for (const Ref<UIFont>& font : root.GetComponentsInChildren<UIFont>(true)) {
        for (const auto& [character, name] : font->glyphs) CheckSprite(file, *font, font->atlas, name);
    }
}

// The editor binds its palette's buttons by name, and goes on without those it does not find.
void CheckPalette(const std::string& file, const GameObject& root) {
    for (const Ref<BubbleCreatorScene>& scene : root.GetComponentsInChildren<BubbleCreatorScene>(true)) {
        for (const std::string& name : scene->MissingButtons())
            Report(file, fmt::format(R"(the editor's palette has no button "{}")", name));
    }
}

// What is named by a "fileUri" is loaded on first use, so loading the document does not find it missing.
void CheckLazyNames(const std::string& file, const nlohmann::json& value, const Bundles& bundles) {
    if (!value.is_structured()) return;
    // On an array, or without the key, find gives end(), so one walk serves objects and arrays
    // alike; plain values have already returned above.
    const auto uri = value.find("fileUri");
    if (uri != value.end() && uri->is_string() && *uri != "" && !Load(bundles, *uri)) {
        Report(file, "there is no asset " + uri->dump());
    }
    for (const nlohmann::json& inner : value) CheckLazyNames(file, inner, bundles);
}

// `visible` is what the bundle's documents may name, besides the built-in resources.
void CheckBundle(AssetBundle& bundle, const Bundles& visible) {
    // Has to be set before LoadAsset, since a document's references are resolved through it. It
    // holds its own copy of the bundle pointers and is not reset here, so the later checks of the
    // raw files still load with the resolver of the last bundle.
    AssetBundle::SetResolver([visible](const std::string& name) { return Load(visible, name); });
    for (const std::string& path : bundle.GetAllAssetNames()) {
        const Hold<Object> asset = bundle.LoadAsset(path);
        const auto root = asset.As<GameObject>();
        // Reports name the asset without the common prefix and the extension; substr throws on a
        // path shorter than the prefix.
        const std::string file(Pack::WithoutExtension(std::string_view(path).substr(Pack::ASSET_PREFIX.size())));
        if (root) CheckSprites(file, *root);
        if (root) CheckPalette(file, *root);
        // Only templates and atlases are read a second time, as raw JSON; an asset of another kind
        // need not be JSON.
        if (root || asset.As<UIAtlas>()) CheckLazyNames(file, ReadJson(bundle.ReadBytes(path).value()), visible);
    }
}

// The table is tab-separated under a row of headings. With the headings "id" and "path", a row of
// "7" and "click" asks for "Sounds/click". A row too short to reach the column asks for the bare
// folder name, and an asset that is no AudioClip counts as missing.
void CheckSoundTable(const std::string& table, const Bundles& bundles) {
    const std::vector<std::string> rows = SplitText(table, "\n");
    const std::vector<std::string> columns = SplitText(rows.at(0), "\t");
    const auto column = static_cast<std::size_t>(std::ranges::find(columns, "path") - columns.begin());
    for (std::size_t row = 1; row < rows.size(); ++row) {
        if (rows[row].empty()) continue;
        const std::vector<std::string> cells = SplitText(rows[row], "\t");
        const std::string name = std::string(SOUND_FOLDER) + (column < cells.size() ? cells[column] : "");
        if (!Load(bundles, name).As<AudioClip>())
            Report(SOUND_TABLE, fmt::format(R"(row {} names the missing sound "{}")", cells[0], name));
    }
}

// A group without "files" counts as an empty list. A value that is not an object makes value()
// throw, so the callers run inside Guarded.
std::vector<std::string> FilesOf(const nlohmann::json& group) {
    return group.value("files", std::vector<std::string>());
}

void CheckSceneList(const std::string& file, const nlohmann::json& list, const Bundles& bundles) {
    for (const auto& [group, folder] : {std::pair("GUI", "/gui/"), std::pair("independent", "/independent/")}) {
        for (const std::string& name : FilesOf(list.value(group, nlohmann::json::object()))) {
            // For "scenes/map/index", the name "top" under GUI becomes "scenes/map/gui/top".
            const std::string path = file.substr(0, file.rfind('/')) + folder + name;
            if (!Load(bundles, path).As<GameObject>()) Report(file, fmt::format(R"(there is no template "{}")", path));
        }
    }
}

// A module list is an array of further lists, or an object of modules with their scripts.
void CheckModuleList(const std::string& file, const RawFiles& files, std::set<std::string>& seen) {
    const auto require = [&](const std::string& name, std::string_view kind) {
        const bool found = files.contains(ToLowerAscii(name));
        if (!found) Report(file, fmt::format(R"(there is no {} "{}")", kind, name));
        return found;
    };
    // Recorded before its entries are read, so a list that leads back to itself is reported
    // instead of recursing without end. The set is shared by the whole walk, so a list named by
    // two parents is reported too.
    if (!seen.insert(ToLowerAscii(file)).second) return Report(file, "it is listed more than once");
    Guarded(file, [&] {
        const auto list = ReadJson(files.at(ToLowerAscii(file)).ReadAll());
        for (const nlohmann::json& entry : list) {
            if (list.is_object()) {
                for (const std::string& script : FilesOf(entry)) require(script, "script");
            } else if (require(entry, "module list")) {
                // require has just found this entry, so files.at in the nested call has a key to
                // find.
                CheckModuleList(entry, files, seen);
            }
        }
    });
}

void CheckRawFiles(const RawFiles& files, const Bundles& bundles) {
    std::set<std::string> moduleLists;
    for (const auto& [name, bytes] : files) {
        if (name == SOUND_TABLE) {
            CheckSoundTable(bytes.ReadAll(), bundles);
        } else if (name == ROOT_MODULE_LIST) {
            CheckModuleList(name, files, moduleLists);
        } else if (name.starts_with("scenes/") && name.ends_with("/index")) {
            Guarded(name, [&] { CheckSceneList(name, ReadJson(bytes.ReadAll()), bundles); });
        }
    }
}

std::shared_ptr<AssetBundle> OpenBundle(const Pack::Region& region) {
    return std::make_shared<AssetBundle>(Archive(Pack::Format::Bundle, region));
}

std::vector<std::string> Listed(std::string_view list) {
    const auto lines = Resources::ReadBytes(list);
    return lines ? SplitText(*lines, "\n") : std::vector<std::string>();
}

// What the game's asset catalogue holds.
void CheckCatalogue(const Pack::Package& package) {
    // Bundles and raw files are gathered in full before a check runs, because a document may name
    // an asset of a later bundle.
    Bundles bundles;
    RawFiles files;
    for (const std::string& name : Listed("ab_idx")) bundles.push_back(OpenBundle(package.Member(name)));
    for (const std::string& name : Listed("vlk3_idx")) {
        const Archive pack(Pack::Format::Pack, package.Member(name));
        for (const Archive::Entry& entry : pack.entries()) {
            const Pack::Region bytes = pack.region().Slice(entry.position, entry.size, entry.name);
            if (entry.type == Pack::EntryType(Pack::FileType::Raw)) {
                // emplace keeps the first entry of a name, so one in a later pack, or one that
                // differs in case alone, does not replace it. The contents are read when a check
                // asks for them.
                files.emplace(ToLowerAscii(entry.name), bytes);
            } else if (entry.type == Pack::EntryType(Pack::FileType::Bundle, Pack::PREFAB_REF_KIND)) {
                bundles.push_back(OpenBundle(bytes));
            }
        }
    }
    for (const auto& bundle : bundles) CheckBundle(*bundle, bundles);
    CheckRawFiles(files, bundles);
}

void CheckPackage(const std::filesystem::path& path) {
    const Pack::Package package(path);
    // Not used by name, but it lives until the function returns, so the checks run within its
    // lifetime.
    const Engine engine({.package = path});
    // These two are used before the catalogue exists.
    for (const std::string_view name : {Resources::BUNDLE, std::string_view("game_update.bytes")}) {
        const auto member = package.members().find(std::string(name));
        if (member == package.members().end()) continue;
        const auto bundle = OpenBundle(member->second);
        // Alone in its list, the bundle may name its own assets and the built-in resources, but
        // nothing from the catalogue.
        CheckBundle(*bundle, {bundle});
    }
    CheckCatalogue(package);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: bubble-content-check PACKAGE\n");
        return 2;
    }
    // A fault in a file that many others name is met many times.
    std::set<std::string> faults;
    EngineLog::SetSink([&faults](LogLevel level, std::string_view text) {
        // The level is tested first, so warnings are neither printed nor counted; emplace then
        // reports whether the text is new.
        if (level == LogLevel::Error && faults.emplace(text).second) fmt::print(stderr, "content: {}\n", text);
    });
    Guarded("Reading the package", [&] { CheckPackage(argv[1]); });
    // The sink refers to the local set, so it is taken out before the set goes.
    EngineLog::SetSink({});
    return faults.empty() ? 0 : 1;
}
