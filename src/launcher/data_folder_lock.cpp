#include "launcher/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/pack/files.h"

namespace {

constexpr const char* LOCK_FILE = ".lock";

[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& reason) {
    throw std::runtime_error(fmt::format("the data folder {} {}", folder.string(), reason));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // Without this, the game would come up on a folder whose every file it fails to find.
    if (access(folder.c_str(), R_OK | X_OK) != 0)
        Refuse(folder, fmt::format("cannot be entered: {}", std::strerror(errno)));
    const std::filesystem::path path = folder / LOCK_FILE;
    mFile = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder may still hold the file from an earlier start; a lock needs no writing.
    if (mFile < 0) mFile = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFile >= 0 && flock(mFile, LOCK_EX | LOCK_NB) == 0) {
        // No other copy writes here now, so what lies half-written beside a file was left by one that was killed.
        RemoveLeftovers(folder);
        return;
    }
    if (mFile < 0) return;
    const int error = errno;
    close(std::exchange(mFile, -1));
    // Only a lock that someone holds refuses the start; a file system without locks still plays.
    if (error == EWOULDBLOCK) Refuse(folder, "is in use by another copy of the game");
}

DataFolderLock::~DataFolderLock() {
    if (mFile >= 0) close(mFile);
}
