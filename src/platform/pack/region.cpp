/*
 * Gives bounded reads from a file or from a string behind one type. Open and InMemory create a
 * Source, which a region and its slices share, and each region adds its own offset and size. Read
 * goes through ReadInto, which checks the range and then either copies from memory or calls pread.
 * The descriptor is closed when the last region that shares it is gone.
 */
#include "platform/pack/region.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Pack {
namespace {

std::atomic<std::uint64_t> gBytesReadFromFiles = 0;

}  // namespace

// An open file, or bytes in memory.
class Region::Source {
public:
    explicit Source(int number) : mNumber(number) {}
    explicit Source(std::string bytes) : mBytes(std::move(bytes)) {}
    ~Source() {
        if (mNumber >= 0) close(mNumber);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    int number() const { return mNumber; }
    const std::string& bytes() const { return mBytes; }

private:
    // Stays -1 for bytes in memory; ReadInto tells the two kinds apart by this sign.
    int mNumber = -1;
    std::string mBytes;
};

Region Region::Open(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (number < 0) throw Error(path, std::generic_category().message(errno));
    Region region;
    // Handed over before the checks below, so that a throw from them closes the descriptor.
    region.mFile = std::make_shared<Source>(number);
    struct stat status{};
    if (fstat(number, &status) != 0 || !S_ISREG(status.st_mode)) throw Error(path, "not a regular file");
    region.mName = path;
    region.mSize = static_cast<std::uint64_t>(status.st_size);
    return region;
}

Region Region::InMemory(std::string bytes, std::string name) {
    Region region;
    // Must be taken before the bytes are moved away.
    region.mSize = bytes.size();
    region.mFile = std::make_shared<Source>(std::move(bytes));
    region.mName = std::move(name);
    return region;
}

Region Region::Slice(std::uint64_t position, std::uint64_t size, std::string name) const {
    RequireInside(position, size);
    Region slice;
    slice.mFile = mFile;
    slice.mName = std::move(name);
    // Offsets add up, so a slice at 30 of a region that begins at 100 begins at 130 in the file.
    slice.mOffset = mOffset + position;
    slice.mSize = size;
    return slice;
}

void Region::ReadInto(std::uint64_t position, std::span<char> bytes) const {
    RequireInside(position, bytes.size());
    if (mFile->number() < 0) {
        mFile->bytes().copy(bytes.data(), bytes.size(), mOffset + position);
        return;
    }
    auto at = static_cast<off_t>(mOffset + position);
    // pread may give fewer bytes than asked, so it is repeated until the span is full. It takes
    // its own position and leaves the descriptor's alone, which lets threads share one descriptor.
    while (!bytes.empty()) {
        const ssize_t count = pread(mFile->number(), bytes.data(), bytes.size(), at);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw Error(mName, std::generic_category().message(errno));
        if (count == 0) throw Error(mName, "cut short while it was open");
        gBytesReadFromFiles += static_cast<std::uint64_t>(count);
        bytes = bytes.subspan(static_cast<std::size_t>(count));
        at += count;
    }
}

std::string Region::Read(std::uint64_t position, std::uint64_t size) const {
    // Checked here as well as in ReadInto, so that an absurd size from a damaged file is refused
    // before memory is allocated for it.
    RequireInside(position, size);
    std::string bytes(size, '\0');
    ReadInto(position, bytes);
    return bytes;
}

std::uint64_t Region::BytesReadFromFiles() {
    return gBytesReadFromFiles;
}

void Region::RequireInside(std::uint64_t position, std::uint64_t size) const {
    // Compares without adding, since a sum could wrap: position 10 and size 2^64 - 5 would add up
    // to 5 and seem to fit.
    if (position > mSize || size > mSize - position) throw Error(mName, "cut short");
}

}  // namespace Pack
