/*
 * Reads and writes the packed file format: a 20-byte header, an index of records with their names,
 * then the stored bytes. The Archive constructor checks the header first, then peels the index
 * record by record, so whoever holds an Archive can use its positions and sizes without checking
 * them again. Build lays out the same format in one string and refuses what the reader could not
 * accept.
 */
#include "platform/pack/archive.h"

#include <fmt/format.h>

#include "platform/pack/little_endian.h"

namespace Pack {
namespace {

constexpr std::uint32_t VERSION = 1;
constexpr std::size_t HEADER_SIZE = 20;
// A record of the index, without its name.
constexpr std::size_t RECORD_SIZE = 10;
// The length of a name is stored in a single byte.
constexpr std::size_t LONGEST_NAME = 255;

struct Header {
    std::uint32_t size;
    std::uint32_t count;
    std::uint32_t indexSize;
};

std::string_view Magic(Format format) {
    return format == Format::Pack ? "vlk3" : "vlkb";
}

// The words after the four magic bytes are the version at 4, the archive's size at 8, the entry
// count at 12 and the index size at 16.
Header ReadHeader(Format format, const Region& region) {
    const std::string bytes = region.Read(0, HEADER_SIZE);
    const auto word = [&](std::size_t at) { return ReadLittleEndian<std::uint32_t>(&bytes[at]); };
    if (!bytes.starts_with(Magic(format)))
        throw Error(region.name(), format == Format::Pack ? "not a pack" : "not a bundle");
    if (word(4) != VERSION) throw Error(region.name(), fmt::format("unknown version {}", word(4)));

    const Header header{word(8), word(12), word(16)};
    // The region may be longer than the archive, but not shorter.
    if (header.size > region.size()) throw Error(region.name(), "cut short");
    if (header.size > LARGEST_ARCHIVE) throw Error(region.name(), "too large");
    if (HEADER_SIZE + header.indexSize > header.size) throw Error(region.name(), "the index runs past the end");
    // Even a record with an empty name takes 10 bytes, so an index of 35 bytes holds at most 3
    // entries. Checked here, a false count is refused before the constructor reserves memory for
    // it.
    if (header.count > header.indexSize / RECORD_SIZE) throw Error(region.name(), "more entries than the index holds");
    return header;
}

// Takes one record off the front of the index.
Archive::Entry TakeEntry(std::string_view& index, const std::string& file) {
    if (index.size() < RECORD_SIZE) throw Error(file, "more entries than the index holds");
    // A record is the position (bytes 0 to 3), the size (4 to 7), the type (8) and the length of
    // the name (9), with the name right behind. A 7-byte name thus takes 17 bytes off the index.
    const std::size_t nameSize = ReadLittleEndian<std::uint8_t>(&index[9]);
    if (index.size() < RECORD_SIZE + nameSize) throw Error(file, "a name runs past the index");
    Archive::Entry entry{.name = std::string(index.substr(RECORD_SIZE, nameSize)),
                         .type = ReadLittleEndian<std::uint8_t>(&index[8]),
                         .position = ReadLittleEndian<std::uint32_t>(&index[0]),
                         .size = ReadLittleEndian<std::uint32_t>(&index[4])};
    index.remove_prefix(RECORD_SIZE + nameSize);
    return entry;
}

}  // namespace

std::string_view WithoutExtension(std::string_view path) {
    // Stopping at separators too keeps a dot in a folder's name from counting. Only the last
    // extension goes: "a.tar.gz" gives "a.tar".
    const std::size_t last = path.find_last_of("./\\");
    return last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path;
}

Archive::Archive(Format format, const Region& region) : mRegion(region) {
    const Header header = ReadHeader(format, region);
    mRegion = region.Slice(0, header.size, region.name());

    const std::string indexBytes = mRegion.Read(HEADER_SIZE, header.indexSize);
    std::string_view index = indexBytes;
    mEntries.reserve(header.count);
    for (std::uint32_t i = 0; i < header.count; ++i) {
        const Entry& entry = mEntries.emplace_back(TakeEntry(index, region.name()));
        // A file may begin no earlier than the end of the index. The sum is taken in 64 bits,
        // since position 4294967295 with size 2 would wrap to 1 in 32 bits and pass.
        if (entry.position < HEADER_SIZE + header.indexSize ||
            std::uint64_t{entry.position} + entry.size > header.size) {
            throw Error(region.name(), fmt::format("\"{}\" lies outside the stored files", entry.name));
        }
    }
    // Count and index size must agree exactly, so bytes left after the last record are an error
    // too.
    if (!index.empty()) throw Error(region.name(), "fewer entries than the index holds");
}

std::string Archive::Build(Format format, std::span<const Item> items) {
    std::size_t indexSize = 0;
    std::size_t filesSize = 0;
    for (const Item& item : items) {
        if (item.name.size() > LONGEST_NAME) throw std::length_error("a name is longer than 255 bytes: " + item.name);
        indexSize += RECORD_SIZE + item.name.size();
        filesSize += item.bytes.size();
    }
    const std::size_t size = HEADER_SIZE + indexSize + filesSize;
    // This also makes the narrowing to 32 bits below lossless, as every position and size is at
    // most the total.
    if (size > LARGEST_ARCHIVE) throw std::length_error("the files do not fit into 2 GiB");

    std::string bytes(Magic(format));
    bytes.reserve(size);
    const auto word = [&](std::size_t value) { AppendLittleEndian(bytes, static_cast<std::uint32_t>(value)); };
    for (const std::size_t value : {std::size_t{VERSION}, size, items.size(), indexSize}) word(value);

    // Files follow the index in item order. Items "a" of 3 bytes and "bc" of 5 make an index of 11
    // + 12 = 23 bytes, so they begin at 43 and 46 and the archive ends at 51.
    std::size_t position = HEADER_SIZE + indexSize;
    for (const Item& item : items) {
        word(position);
        word(item.bytes.size());
        AppendLittleEndian(bytes, item.type);
        AppendLittleEndian(bytes, static_cast<std::uint8_t>(item.name.size()));
        bytes += item.name;
        position += item.bytes.size();
    }
    for (const Item& item : items) bytes += item.bytes;
    return bytes;
}

}  // namespace Pack
