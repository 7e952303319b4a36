/*
 * Implements the pack functions over a table of open packs, keyed by handle. Opening checks the
 * whole index before the pack enters the table; the reading functions look the handle up, take a
 * shared reference and work without the lock. Failures become a null handle or -1 instead of
 * exceptions, with the reason for a failed open kept per thread. Buffers handed out belong to the
 * caller until they come back through FreeBuffer.
 */
#include "platform/pack/library.h"

#include <map>
#include <memory>
#include <mutex>
#include <type_traits>

#include "platform/pack/archive.h"
#include "platform/pack/little_endian.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"

namespace Pack {
namespace {

constexpr std::int32_t FAILED = -1;
constexpr int FILE_TYPE_MASK = 0x0f;

struct OpenPack {
    std::string file;
    Archive archive;

    // A negative index turns into a huge unsigned one and so fails the same range check. The
    // pointer lives only as long as the pack, so callers hold their shared reference while they
    // use it.
    const Archive::Entry* Find(std::int32_t fileIndex) const {
        const auto index = static_cast<std::size_t>(fileIndex);
        return index < archive.entries().size() ? &archive.entries()[index] : nullptr;
    }
};

// The lock covers only these. A reader takes its pack along, so a pack may be closed while it is being read.
std::mutex gLock;
std::string gPackagePath;
std::map<std::uintptr_t, std::shared_ptr<const OpenPack>> gPacks;
// Raised before each use, so the first handle is 1 and null never names a pack. Higher numbers are
// newer packs.
std::uintptr_t gLastHandle = 0;

// Set by a failed open and not cleared by a later success, so it means something only right after
// a null handle.
thread_local std::string gOpenError;

std::shared_ptr<const OpenPack> FindPack(Handle handle) {
    const std::lock_guard lock(gLock);
    const auto pack = gPacks.find(reinterpret_cast<std::uintptr_t>(handle));
    return pack == gPacks.end() ? nullptr : pack->second;
}

// Returns a copy, because Init may replace the path as soon as the lock is released.
std::string PackagePath() {
    const std::lock_guard lock(gLock);
    return gPackagePath;
}

// `locate` runs inside the try, so that its exceptions also end as a null handle. Finding and
// checking the pack happens before the lock is taken, and a slow open does not hold up other
// threads. `offset` may be null, and is left untouched when the archive cannot be opened.
template <class Locate>
Handle OpenIn(const std::string& file, std::int32_t* offset, Locate locate) {
    try {
        const auto pack = std::make_shared<OpenPack>(OpenPack{file, Archive(Format::Pack, locate())});
        if (offset) *offset = static_cast<std::int32_t>(pack->archive.region().offset());
        const std::lock_guard lock(gLock);
        gPacks.emplace(++gLastHandle, pack);
        return reinterpret_cast<Handle>(gLastHandle);  // NOLINT(performance-no-int-to-ptr): a number, never followed
    } catch (const std::exception& failure) {
        gOpenError = failure.what();
        return nullptr;
    }
}

void Init(const char* dataPath) {
    const std::lock_guard lock(gLock);
    gPackagePath = dataPath ? dataPath : "";
}

Handle OpenFile(const char* pkgPath, std::int32_t* offset) {
    const std::string file = pkgPath ? pkgPath : "";
    return OpenIn(file, offset, [&] { return OpenSigned(file); });
}

Handle OpenMember(const char* pkgPath, std::int32_t* offset) {
    const std::string file = PackagePath();
    return OpenIn(file, offset, [&] { return Package::Shared(file)->Member(pkgPath ? pkgPath : ""); });
}

void Close(Handle handle) {
    const std::lock_guard lock(gLock);
    // Drops the table's reference only; a read under way holds its own. An unknown handle erases
    // nothing.
    gPacks.erase(reinterpret_cast<std::uintptr_t>(handle));
}

void CloseAll() {
    const std::lock_guard lock(gLock);
    gPacks.clear();
}

std::int32_t CountOpen() {
    const std::lock_guard lock(gLock);
    return static_cast<std::int32_t>(gPacks.size());
}

// Layout: a 32-bit count, then for each entry its 32-bit index, type byte, name length byte and
// name. One entry named "ab" gives 4 + 4 + 1 + 1 + 2 = 12 bytes; a stale handle gives just a count
// of zero. The buffer does not carry its own length, so the reader must go by the count and the
// name lengths.
void* IndexBuffer(Handle handle) {
    const auto pack = FindPack(handle);
    std::span<const Archive::Entry> entries;
    if (pack) entries = pack->archive.entries();

    std::string index;
    AppendLittleEndian(index, static_cast<std::uint32_t>(entries.size()));
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        AppendLittleEndian(index, i);
        AppendLittleEndian(index, entries[i].type);
        AppendLittleEndian(index, static_cast<std::uint8_t>(entries[i].name.size()));
        index += entries[i].name;
    }
    // Must be an array of char, as FreeBuffer releases it with delete[].
    char* buffer = new char[index.size()];
    index.copy(buffer, index.size());
    return buffer;
}

std::int32_t ReadContent(Handle handle, std::int32_t fileIndex, void** buffer) {
    if (!buffer) return FAILED;
    *buffer = nullptr;
    const auto pack = FindPack(handle);
    const Archive::Entry* entry = pack ? pack->Find(fileIndex) : nullptr;
    if (!entry) return FAILED;
    try {
        // Owned here until the read has succeeded, so a throwing read frees it and leaves the
        // caller's pointer null. An empty file gives 0 and a buffer that is not null, which still
        // has to be freed.
        auto bytes = std::make_unique_for_overwrite<char[]>(entry->size);
        pack->archive.region().ReadInto(entry->position, {bytes.get(), entry->size});
        *buffer = bytes.release();
        // Fits, since the archive's check keeps every entry within LARGEST_ARCHIVE.
        return static_cast<std::int32_t>(entry->size);
    } catch (const std::exception&) {
        return FAILED;
    }
}

std::int32_t BundlePosition(Handle handle, std::int32_t fileIndex) {
    const auto pack = FindPack(handle);
    const Archive::Entry* entry = pack ? pack->Find(fileIndex) : nullptr;
    // The mask drops the post-load kind: type 0x51 is a bundle of kind 5 and passes, 0x50 is a raw
    // file and fails.
    if (!entry || (entry->type & FILE_TYPE_MASK) != EntryType(FileType::Bundle)) return FAILED;
    return static_cast<std::int32_t>(entry->position);
}

void FreeBuffer(void* buffer) {
    delete[] static_cast<char*>(buffer);
}

// Holds a function to the type that the header gives for it.
template <class Type>
void* AddressOf(std::type_identity_t<Type> function) {
    // The identity type blocks deduction, so Type has to be spelled out at the call, and a
    // function with another signature does not compile.
    return reinterpret_cast<void*>(function);
}

void* FindFunction(Function function) {
    switch (function) {
        case Function::InitPkgSystem: return AddressOf<InitPkgSystem>(Init);
        case Function::OpenPkg: return AddressOf<OpenPkg>(OpenFile);
        case Function::OpenPkgInAssets: return AddressOf<OpenPkgInAssets>(OpenMember);
        case Function::ClosePkg: return AddressOf<ClosePkg>(Close);
        case Function::GetAllFileInfo: return AddressOf<GetAllFileInfo>(IndexBuffer);
        case Function::GetFileContent: return AddressOf<GetFileContent>(ReadContent);
        case Function::GetRawFileInfo: return AddressOf<GetRawFileInfo>(BundlePosition);
        case Function::DestroyBuffer: return AddressOf<DestroyBuffer>(FreeBuffer);
        case Function::ReleaseAllPkg: return AddressOf<ReleaseAllPkg>(CloseAll);
        case Function::CountOfFileOpened: return AddressOf<CountOfFileOpened>(CountOpen);
    }
    // Reached by numbers without a function, such as 4, which getPkgFunction casts unchecked.
    return nullptr;
}

}  // namespace

std::string LastOpenError() {
    return gOpenError;
}

std::optional<Region> FindInOpenPack(const std::string& path, std::uint64_t position) {
    const std::lock_guard lock(gLock);
    // The newest first, should the file have been replaced and opened again.
    for (auto pack = gPacks.rbegin(); pack != gPacks.rend(); ++pack) {
        const Region& region = pack->second->archive.region();
        // Paths must match as spelled at opening. The position test comes first because the
        // unsigned subtraction below would wrap.
        if (pack->second->file != path || position < region.offset()) continue;
        const std::uint64_t start = position - region.offset();
        // For a pack at offset 1000 of its file, position 1300 gives the region from 300 to the
        // pack's end. A position at or past that end moves on to the next older pack.
        if (start < region.size()) return region.Slice(start, region.size() - start, region.name());
    }
    return std::nullopt;
}

}  // namespace Pack

void* getPkgFunction(std::int32_t index) {
    return Pack::FindFunction(static_cast<Pack::Function>(index));
}
