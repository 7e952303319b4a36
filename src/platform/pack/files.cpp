#include "platform/pack/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

[[noreturn]] void Fail(int error, const char* action, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), action + path.string());
}

// The rename is only lasting once the folder is on the disk too. A file system that cannot sync a folder
// answers EINVAL, and has nothing to sync.
void SyncFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) Fail(errno, "cannot sync the folder of ", path);
    const int synced = fsync(number);
    const int error = errno;
    close(number);
    if (synced != 0 && error != EINVAL) Fail(error, "cannot sync the folder of ", path);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file) Fail(errno, "cannot open ", path);
    std::string bytes;
    std::array<char, 16384> block;
    while (!std::feof(file.get())) {
        const std::size_t count = std::fread(block.data(), 1, block.size(), file.get());
        if (std::ferror(file.get())) Fail(errno, "cannot read ", path);
        bytes.append(block.data(), count);
    }
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // Hidden, so that whoever lists the folder does not take a left-over for one of its files.
    const auto beside = path.parent_path() / ("." + path.filename().string() + ".new");
    File file(std::fopen(beside.c_str(), "wbe"), &std::fclose);
    if (!file) Fail(errno, "cannot write ", path);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0 &&
        std::rename(beside.c_str(), path.c_str()) == 0) {
        return SyncFolder(path);
    }
    const int error = errno;
    std::remove(beside.c_str());
    Fail(error, "cannot write ", path);
}

std::filesystem::path UnreadableName(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = path;
        aside += ".unreadable-" + std::to_string(number);
        if (std::error_code unreachable; !std::filesystem::exists(aside, unreachable)) return aside;
    }
}
