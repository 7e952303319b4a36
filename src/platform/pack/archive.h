// Packs ("vlk3") and asset bundles: named files stored one after another behind an index. See docs/formats.md.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pack/region.h"

namespace Pack {

enum class Format : std::uint8_t { Pack, Bundle };

// The low four bits of a pack entry's type. The high four are its post-load kind.
enum class FileType : std::uint8_t { Raw, Bundle, Texture };

// The post-load kind of a template whose PrefabRef component is to run.
constexpr int PREFAB_REF_KIND = 5;

constexpr std::uint8_t EntryType(FileType file, int postLoadKind = 0) {
    return static_cast<std::uint8_t>(static_cast<int>(file) | postLoadKind << 4);
}

// The pack library reports sizes and positions as signed 32-bit numbers, so no archive is larger.
constexpr std::uint64_t LARGEST_ARCHIVE = std::numeric_limits<std::int32_t>::max();

// A bundle lists its assets as this, the asset's name, and an extension that tells what it is.
constexpr std::string_view ASSET_PREFIX = "assets/data/";

// "ui/main.png" gives "ui/main"; "ui.old/main" stays.
std::string_view WithoutExtension(std::string_view path);

// A file to be stored.
struct Item {
    std::string name;
    std::string bytes;
    // Always 0 in a bundle.
    std::uint8_t type = 0;
};

class Archive {
public:
    struct Entry {
        std::string name;
        std::uint8_t type = 0;
        // From the start of the archive.
        std::uint32_t position = 0;
        std::uint32_t size = 0;
    };

    // Checks the header and every entry, and throws Pack::Error. The archive begins with the region, and ends
    // where its header says.
    Archive(Format format, const Region& region);

    // The bytes of an archive of these items, in this order. Throws std::length_error for a name of more than
    // 255 bytes or an archive of 2 GiB.
    static std::string Build(Format format, std::span<const Item> items);

    const Region& region() const { return mRegion; }
    const std::vector<Entry>& entries() const { return mEntries; }
    std::string Read(const Entry& entry) const { return mRegion.Read(entry.position, entry.size); }

private:
    Region mRegion;
    std::vector<Entry> mEntries;
};

}  // namespace Pack
