// bubble-pack: builds, lists and signs packs, bundles and the installed package.
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "platform/pack/archive.h"
#include "platform/pack/ascii.h"
#include "platform/pack/files.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"

namespace {

namespace fs = std::filesystem;
using Pack::Archive;
using Pack::FileType;
using Pack::Format;
using Pack::Item;

// Every file under the folder that is not hidden, named by its path from there, in the order of those paths. A link
// is followed to a file but not into a folder, and either is said, since a copy of the folder might hold otherwise.
std::vector<Item> ReadFolder(const fs::path& folder) {
    // A hidden folder is skipped with all that it holds, and a hidden link is passed over without
    // a message, since the test for a leading dot comes first.
    std::vector<Item> items;
    for (auto file = fs::recursive_directory_iterator(folder); file != fs::end(file); ++file) {
        const std::string path = file->path().string();
        if (file->path().filename().string().starts_with('.')) {
            file.disable_recursion_pending();
        } else if (file->is_directory()) {
            // is_directory() looks through a link, so a link to a folder lands here; the iterator,
            // by default, does not go into it.
            if (file->is_symlink())
                fmt::print(stderr, "bubble-pack: {} is a link to a folder, which is not packed\n", path);
        } else {
            if (file->is_symlink())
                fmt::print(stderr, "bubble-pack: {} is a link; the file that it leads to is packed\n", path);
            items.push_back({file->path().lexically_relative(folder).generic_string(), ReadFile(file->path())});
        }
    }
    // The iterator promises no order, so without the sort the same folder could give its items in
    // a different order on another machine.
    std::ranges::sort(items, {}, &Item::name);
    return items;
}

// The game knows an asset by its path without extension, in any case.
void RequireDistinctNames(const std::vector<Item>& items) {
    std::set<std::string> names;
    for (const Item& item : items) {
        const std::string name = ToLowerAscii(Pack::WithoutExtension(item.name));
        // insert() gives false when the name is already held: after "ui/Door.png",
        // "ui/door.texture" also comes to "ui/door" and is refused.
        if (!names.insert(name).second) throw Pack::Error(item.name, "another file has the same asset name");
    }
}

std::string BuildBundle(std::vector<Item> items) {
    for (Item& item : items) {
        if (!item.name.starts_with(Pack::ASSET_PREFIX)) item.name.insert(0, Pack::ASSET_PREFIX);
    }
    // The check must follow the prefixing, because a file named with the prefix and one without it
    // can become the same name only then.
    RequireDistinctNames(items);
    return Archive::Build(Format::Bundle, items);
}

std::string BuildPack(std::vector<Item> items) {
    // This check takes off extensions itself, so it must run on full names. After the loop below,
    // "a.b.png" and "a.c.png" would be "a.b" and "a.c", and a second cut would make both "a".
    RequireDistinctNames(items);
    for (Item& item : items) {
        if (item.name.ends_with(".prefab")) {
            // The prefab is wrapped in a bundle of its own while its name still has the extension,
            // so the name inside keeps ".prefab" and the pack's entry loses it.
            item.bytes = BuildBundle({item});
            item.type = Pack::EntryType(FileType::Bundle, Pack::PREFAB_REF_KIND);
        } else if (item.name.ends_with(".bundle")) {
            item.type = Pack::EntryType(FileType::Bundle);
        } else if (item.name.ends_with(".texture")) {
            item.type = Pack::EntryType(FileType::Texture);
        }
        item.name.resize(Pack::WithoutExtension(item.name).size());
    }
    return Archive::Build(Format::Pack, items);
}

std::string BuildPackage(std::vector<Item> items) {
    constexpr std::string_view FOLDER = "assets/";
    for (Item& item : items) {
        // "assets/ui/door.png" becomes "ui/door.png", and a file outside that folder keeps its
        // path. List puts the folder back when it prints.
        if (item.name.starts_with(FOLDER)) item.name.erase(0, FOLDER.size());
    }
    return Pack::Package::Build(items);
}

void List(const fs::path& file) {
    const Pack::Region region = Pack::Region::Open(file);
    const std::string magic = region.Read(0, 4);
    // A zip file begins with "PK". After that only "vlkb" is told apart, and any other start is
    // opened as a pack.
    if (magic.starts_with("PK")) {
        const Pack::Package package(file);
        for (const auto& [name, member] : package.members()) fmt::print("{:>10}  assets/{}\n", member.size(), name);
        return;
    }
    const Archive archive(magic == "vlkb" ? Format::Bundle : Format::Pack, region);
    for (const Archive::Entry& entry : archive.entries()) {
        const std::string type = entry.type == 0 ? "" : fmt::format("  (type 0x{:02x})", entry.type);
        fmt::print("{:>10}  {}{}\n", entry.size, entry.name, type);
    }
}

void WriteKeys(const std::string& prefix) {
    if (fs::exists(prefix + ".key"))
        throw Pack::Error(prefix + ".key", "exists already, and a lost key cannot be made again");
    const Pack::KeyPair keys = Pack::GenerateKeys();
    // The public key is written before the umask changes, so it keeps the usual permissions. If
    // this write throws, no .key exists yet and the command can be run again.
    ReplaceFile(prefix + ".pub", keys.publicKey + "\n");
    // Takes all rights from group and others, so a file created with mode 0666 comes out as 0600.
    // The mask stays for the rest of the process.
    umask(S_IRWXG | S_IRWXO);
    ReplaceFile(prefix + ".key", keys.privateKey + "\n");
}

struct Builder {
    const char* command;
    const char* description;
    // Takes the items by value, so a builder may rename them and replace their bytes freely.
    std::string (*build)(std::vector<Item>);
};

constexpr std::array BUILDERS{
    Builder{"pack", "Build a pack from a folder", BuildPack},
    Builder{"bundle", "Build an asset bundle from a folder", BuildBundle},
    Builder{"package", "Build the installed package from a folder", BuildPackage},
};

int Run(int argc, char** argv) {
    CLI::App app("Builds, lists and signs the game's packs, bundles and installed package.", "bubble-pack");
    // Exactly one subcommand runs, which is why they can all share the two strings below.
    app.require_subcommand(1);
    std::string first;
    std::string second;

    for (const Builder& builder : BUILDERS) {
        CLI::App* command = app.add_subcommand(builder.command, builder.description);
        command->add_option("DIR", first, "The folder")->required()->check(CLI::ExistingDirectory);
        command->add_option("OUT", second, "The file to write")->required();
        // The lambda runs during parsing, after this loop has ended; its references hold because
        // BUILDERS is static and the strings live until Run returns. The output is built whole
        // before ReplaceFile is called, so a failure in reading or building leaves OUT as it was.
        command->callback([&] { ReplaceFile(second, builder.build(ReadFolder(first))); });
    }

    CLI::App* list = app.add_subcommand("list", "Show what a pack, bundle or package holds");
    list->add_option("FILE", first)->required();
    list->callback([&] { List(first); });

    CLI::App* keygen = app.add_subcommand("keygen", "Write a new key pair to PREFIX.key and PREFIX.pub");
    keygen->add_option("PREFIX", first)->required();
    keygen->callback([&] { WriteKeys(first); });

    CLI::App* sign = app.add_subcommand("sign", "Sign a file, in place, for the update folder");
    sign->add_option("FILE", first)->required();
    sign->add_option("KEY", second, "The private key's file")->required();
    sign->callback([&] { ReplaceFile(first, Pack::Sign(ReadFile(first), ReadFile(second))); });

    // The macro handles only CLI11's own parse errors, help included, and returns their exit code.
    // What a callback throws otherwise passes through to main, which prints it and returns 1.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bubble-pack: {}\n", failure.what());
        return 1;
    }
}
