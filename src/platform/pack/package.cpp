/*
 * Reads a zip's list of members through minizip, keeps a slice of the file for each stored member
 * under "assets/", and lays out such zips itself. The constructor checks the list and the members'
 * headers; contents stay unread until Member sums them and compares the result with the list.
 * Shared puts a process-wide table in front of the constructor, so that callers with the same
 * unchanged file get one object and its record of matched checksums. Build goes the other way and
 * gathers members, list and closing record in one string.
 */
#include "platform/pack/package.h"

#include <unzip.h>
#include <zlib.h>

#include <sys/stat.h>

#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/pack/little_endian.h"

namespace Pack {
namespace {

constexpr std::string_view FOLDER = "assets/";
constexpr std::size_t LARGEST_PACKAGE = std::numeric_limits<std::int32_t>::max();
// Name lengths and the number of members are written in 16 bits, so 65535 bounds both.
constexpr std::size_t LARGEST_FIELD = std::numeric_limits<std::uint16_t>::max();

constexpr std::string_view MEMBER_MARK = "PK\3\4";
constexpr std::string_view RECORD_MARK = "PK\1\2";
constexpr std::string_view END_MARK = "PK\5\6";
constexpr std::size_t END_RECORD_SIZE = 22;
constexpr std::uint16_t ZIP_VERSION = 20;
constexpr std::uint16_t STORED = 0;
constexpr std::uint16_t ENCRYPTED = 1;
constexpr std::uint16_t UTF8_NAMES = 1 << 11;
// The earliest date that a zip can hold; every member has it, so that a build repeats.
constexpr std::uint16_t FIRST_OF_JANUARY_1980 = 1 << 5 | 1;

// Each thread reads through a buffer of at most 1 MiB, so a full piece of 4 MiB takes four reads.
constexpr std::uint64_t CHECKSUM_CHUNK = 1 << 20;
constexpr std::uint64_t CHECKSUM_PIECE = 4 << 20;

struct ZipMember {
    std::string name;
    bool isStored;
    std::uint64_t position;
    std::uint64_t size;
    std::uint32_t checksum;
};

// What tells one file at a path from another that has replaced or changed it.
using Identity = std::tuple<dev_t, ino_t, off_t, std::int64_t, std::int64_t>;

std::optional<Identity> IdentityOf(const std::filesystem::path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

// The last chunk may be short: for 2.5 MiB the reads are 1, 1 and 0.5 MiB, and the span keeps the
// third from running past the piece.
uLong ChecksumOfPiece(const Region& region, std::uint64_t start, std::uint64_t size) {
    std::vector<char> chunk(std::min(size, CHECKSUM_CHUNK));
    uLong checksum = crc32_z(0, nullptr, 0);
    for (std::uint64_t done = 0; done < size; done += chunk.size()) {
        const std::span<char> bytes(chunk.data(), std::min<std::uint64_t>(chunk.size(), size - done));
        region.ReadInto(start + done, bytes);
        checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    }
    return checksum;
}

// Large members are summed in pieces on threads of their own, since the start waits for them.
std::uint32_t ChecksumOf(const Region& region) {
    // A future from std::async waits for its thread when it is destroyed. The reference to
    // `region` therefore stays valid for every thread, even when one get() rethrows a read error
    // and the rest are abandoned.
    std::vector<std::future<uLong>> pieces;
    for (std::uint64_t start = 0; start < region.size(); start += CHECKSUM_PIECE) {
        const std::uint64_t size = std::min(CHECKSUM_PIECE, region.size() - start);
        pieces.push_back(std::async(std::launch::async, ChecksumOfPiece, std::cref(region), start, size));
    }
    uLong checksum = crc32_z(0, nullptr, 0);
    // Pieces are joined in file order, whichever thread ends first, because combining needs the
    // length of the part that follows. A region of 10 MiB gives pieces of 4, 4 and 2 MiB, and the
    // last is joined with a size of 2 MiB. An empty region starts no thread and gives 0.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto size = static_cast<z_off64_t>(std::min(CHECKSUM_PIECE, region.size() - i * CHECKSUM_PIECE));
        checksum = crc32_combine64(checksum, pieces[i].get(), size);
    }
    return static_cast<std::uint32_t>(checksum);
}

ZipMember CurrentMember(unzFile zip, const std::string& path) {
    unz_file_info64 info{};
    // Called twice: with an empty name it only fills `info`, which tells how long the name is, and
    // then it fills the resized name. If the first call fails, the second is what throws.
    const auto describe = [&](std::string& name) {
        return unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK;
    };
    std::string name;
    if (describe(name)) name.resize(info.size_filename);
    if (!describe(name)) throw Error(path, "the list of members is damaged");

    // Opening a member checks its own header against the list, and finds where its bytes begin.
    if (unzOpenCurrentFile2(zip, nullptr, nullptr, 1) != UNZ_OK) throw Error(path, "\"" + name + "\" is damaged");
    // The position is known only while the member is open, so it is taken before the close. The
    // last argument of the open, 1, asks for raw bytes, which makes this the place of the data as
    // it lies in the file.
    const std::uint64_t position = unzGetCurrentFileZStreamPos64(zip);
    unzCloseCurrentFile(zip);
    // A slice of the file can stand for the contents only if nothing has to be undone to them: no
    // compression, no encryption, and equal sizes before and after.
    const bool isStored = info.compression_method == STORED && (info.flag & ENCRYPTED) == 0 &&
                          info.compressed_size == info.uncompressed_size;
    return {name, isStored, position, info.compressed_size, static_cast<std::uint32_t>(info.crc)};
}

// minizip reads zeros for what is missing of the closing record.
bool HasWholeEnd(const Region& file, std::uint64_t commentSize) {
    const std::uint64_t size = END_RECORD_SIZE + commentSize;
    return file.size() >= size && file.Read(file.size() - size, END_MARK.size()) == END_MARK;
}

// The casts drop high bits silently, so the ranges are Build's to keep: it checks names and the
// number of items beforehand.
void AppendShorts(std::string& bytes, std::initializer_list<std::size_t> values) {
    for (const std::size_t value : values) AppendLittleEndian(bytes, static_cast<std::uint16_t>(value));
}

// Sizes and positions are cut to 32 bits here without a check. Build compares the finished length
// with LARGEST_PACKAGE, so a value that was cut leads to a throw and not to a returned package.
void AppendWords(std::string& bytes, std::initializer_list<std::size_t> values) {
    for (const std::size_t value : values) AppendLittleEndian(bytes, static_cast<std::uint32_t>(value));
}

// What a member's own header and its record in the list have in common.
std::string SharedFields(const std::string& name, const std::string& contents) {
    std::string fields;
    AppendShorts(fields, {ZIP_VERSION, UTF8_NAMES, STORED, 0, FIRST_OF_JANUARY_1980});
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(contents.data()), contents.size());
    AppendWords(fields, {checksum, contents.size(), contents.size()});
    AppendShorts(fields, {name.size(), 0});
    return fields;
}

}  // namespace

Package::Package(const std::filesystem::path& path) : mPath(path) {
    const Region file = Region::Open(path);
    if (file.size() > LARGEST_PACKAGE) throw Error(mPath, "too large");
    // The handle is closed on every way out, also when a member is refused. The slices do not need
    // it, since they share the descriptor of `file`.
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(path.c_str()), &unzClose);
    unz_global_info64 whole{};
    if (!zip || unzGetGlobalInfo64(zip.get(), &whole) != UNZ_OK || !HasWholeEnd(file, whole.size_comment)) {
        throw Error(mPath, "not a package, or cut short");
    }

    for (std::uint64_t i = 0; i < whole.number_entry; ++i) {
        if ((i == 0 ? unzGoToFirstFile(zip.get()) : unzGoToNextFile(zip.get())) != UNZ_OK) {
            throw Error(mPath, "the list of members is damaged");
        }
        // Runs before the filter, so a damaged header refuses the package even if the member lies
        // outside "assets/".
        const ZipMember member = CurrentMember(zip.get(), mPath);
        if (!member.name.starts_with(FOLDER) || member.name.ends_with('/')) continue;
        if (!member.isStored) throw Error(mPath, "\"" + member.name + "\" is not stored plainly");
        const std::string name = member.name.substr(FOLDER.size());
        // For a name that occurs twice, emplace keeps the first in both maps, so region and
        // checksum come from the same record. Slice throws if the member would reach past the end
        // of the file.
        mMembers.emplace(name, file.Slice(member.position, member.size, mPath + "!" + member.name));
        mChecksums.emplace(name, member.checksum);
    }
}

std::shared_ptr<const Package> Package::Shared(const std::filesystem::path& path) {
    struct Opened {
        Identity identity;
        std::weak_ptr<const Package> package;
    };
    static std::mutex lock;
    // Weak pointers, so the table does not keep a package open once its last user lets go.
    static std::map<std::string, Opened> opened;

    // Taken before the file is opened. If the file is replaced in between, the new package is
    // noted under the old identity and the next call opens it again; the other order could keep
    // serving the old one.
    const std::optional<Identity> identity = IdentityOf(path);
    const std::lock_guard guard(lock);
    if (identity) {
        const auto known = opened.find(path.string());
        if (known != opened.end() && known->second.identity == *identity) {
            if (auto package = known->second.package.lock()) return package;
        }
    }
    // Built under the lock, so a second caller waits and then finds this package. If the
    // constructor throws, the table stays as it was.
    auto package = std::make_shared<const Package>(path);
    if (identity) opened.insert_or_assign(path.string(), Opened{*identity, package});
    return package;
}

std::string Package::Build(std::span<const Item> items) {
    // 65535 itself is refused too, as that count in a zip's closing record points to a zip64
    // record, which is not written here.
    if (items.size() >= LARGEST_FIELD) throw std::length_error("too many members for a package");
    std::string bytes;
    std::string list;
    for (const Item& item : items) {
        const std::string name = std::string(FOLDER) + item.name;
        if (name.size() > LARGEST_FIELD) throw std::length_error("a name is too long: " + item.name);
        const std::string fields = SharedFields(name, item.bytes);

        list += RECORD_MARK;
        AppendShorts(list, {ZIP_VERSION});
        list += fields;
        // No comment, the first disk and no attributes.
        AppendShorts(list, {0, 0, 0});
        // The second number is where this member's header will begin, so it must be taken before
        // the member is appended to `bytes`. For one item "a" of 5 bytes the header, name and
        // contents take 30 + 8 + 5 = 43 bytes; a second item would be listed at 43.
        AppendWords(list, {0, bytes.size()});
        list += name;
        bytes.append(MEMBER_MARK).append(fields).append(name).append(item.bytes);
    }
    // With that single item the list begins at 43 and takes 46 + 8 = 54 bytes, and the closing
    // record of 22 brings the package to 119.
    const std::size_t listPosition = bytes.size();
    bytes.append(list).append(END_MARK);
    AppendShorts(bytes, {0, 0, items.size(), items.size()});
    AppendWords(bytes, {list.size(), listPosition});
    AppendShorts(bytes, {0});
    if (bytes.size() > LARGEST_PACKAGE) throw std::length_error("the members do not fit into 2 GiB");
    return bytes;
}

// The maps do not change after construction, so the lookup needs no lock and the returned
// reference lasts as long as the package.
const Region& Package::Member(const std::string& name) const {
    const auto member = mMembers.find(name);
    if (member == mMembers.end()) throw Error(mPath, "no member \"" + name + "\"");
    // The checksum is worked out on first use, so that opening a package costs only what is read of it.
    const std::lock_guard guard(mLock);
    // The lock is held while summing, so threads that want the same member wait instead of summing
    // it again. A mismatch is not remembered: the next call reads the member again.
    if (!mWhole.contains(name)) {
        if (ChecksumOf(member->second) != mChecksums.at(name)) {
            throw Error(mPath, "\"" + std::string(FOLDER) + name + "\" is damaged: its checksum does not match");
        }
        mWhole.insert(name);
    }
    return member->second;
}

}  // namespace Pack
