// A stretch of an open file: what packs, bundles and the installed package are read from, in place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace Pack {

// A file that cannot be read or is refused. Its text names the file and the reason.
class Error : public std::runtime_error {
public:
    Error(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

// Copies share one descriptor, so a region outlives the deletion or replacement of its file.
// Any number of threads may read at once. Every failure is a Pack::Error.
class Region {
public:
    // The whole of a regular file.
    static Region Open(const std::filesystem::path& path);
    // Bytes held in memory, which no later change to a file can reach. `name` is for messages.
    static Region InMemory(std::string bytes, std::string name);

    // For messages.
    const std::string& name() const { return mName; }
    // Where the region begins in its file.
    std::uint64_t offset() const { return mOffset; }
    std::uint64_t size() const { return mSize; }

    // Positions count from the start of this region, and nothing reaches past its end.
    Region Slice(std::uint64_t position, std::uint64_t size, std::string name) const;
    void ReadInto(std::uint64_t position, std::span<char> bytes) const;
    std::string Read(std::uint64_t position, std::uint64_t size) const;
    std::string ReadAll() const { return Read(0, mSize); }

    // The bytes that every region of the process has read from files so far.
    static std::uint64_t BytesReadFromFiles();

private:
    class Source;

    Region() = default;
    void RequireInside(std::uint64_t position, std::uint64_t size) const;

    std::shared_ptr<const Source> mFile;
    std::string mName;
    std::uint64_t mOffset = 0;
    std::uint64_t mSize = 0;
};

}  // namespace Pack
