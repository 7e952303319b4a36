#include "launcher/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "board/model/bubble_global.h"
#include "platform/engine/core/log.h"
#include "platform/pack/files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* LOCK_FILE = ".lock";

// The folders that the game makes in the data folder, and empties or renames files in.
constexpr const char* OWN_FOLDERS[] = {"update", "vers", "res", "CACHE", "cfg", "user", "bill", "gh", "gallery"};

[[noreturn]] void Refuse(const fs::path& folder, const std::string& reason) {
    throw std::runtime_error(fmt::format("the data folder {} {}", folder.string(), reason));
}

// The lock file, or -1 with the reason. A link is never followed: it could make the lock a file elsewhere, or a new
// file wherever it leads. Only a file is taken, and a named pipe is not waited on for a writer.
int OpenLockFile(const fs::path& path, std::string& why) {
    constexpr int HOW = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int number = open(path.c_str(), O_RDWR | O_CREAT | HOW, 0644);
    // A read-only folder may still hold the file from an earlier start; a lock needs no writing.
    if (number < 0) number = open(path.c_str(), O_RDONLY | HOW);
    if (number < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat status{};
    if (fstat(number, &status) == 0 && S_ISREG(status.st_mode)) return number;
    close(number);
    why = "not a regular file";
    return -1;
}

// Held while a lock file that cannot be opened is replaced, so that of two copies that start together, the second
// opens the file that the first has made instead of moving it aside too. None where the folder cannot be locked.
class ReplacingLock {
public:
    explicit ReplacingLock(const fs::path& folder) : mFolder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (mFolder >= 0) flock(mFolder, LOCK_EX);
    }
    ~ReplacingLock() {
        if (mFolder >= 0) close(mFolder);
    }
    ReplacingLock(const ReplacingLock&) = delete;
    ReplacingLock& operator=(const ReplacingLock&) = delete;

private:
    int mFolder;
};

// Whether the error says that the folder cannot be written.
bool IsReadOnly(int error) {
    return error == EACCES || error == EROFS;
}

// What stands in the lock file's place and cannot be opened (a link, or another user's file) is kept, as it may be
// someone's, and a new file takes its place. -1 when the folder cannot be written, which a second copy cannot harm.
int ReplaceLockFile(const fs::path& folder, const fs::path& path) {
    const ReplacingLock replacing(folder);
    std::string why;
    if (const int number = OpenLockFile(path, why); number >= 0) return number;
    if (std::error_code nothing; !fs::exists(fs::symlink_status(path, nothing))) return -1;
    try {
        const fs::path aside = KeepAside(path);
        EngineLog::Warning(fmt::format("the lock file {} cannot be opened ({}); it is kept as {}", path.string(), why,
                                       aside.filename().string()));
    } catch (const std::system_error& failure) {
        if (IsReadOnly(failure.code().value())) return -1;
        Refuse(folder, fmt::format("cannot be locked: its {} cannot be opened ({}) nor kept aside ({})", LOCK_FILE, why,
                                   failure.code().message()));
    }
    const int number = OpenLockFile(path, why);
    if (number < 0) Refuse(folder, fmt::format("cannot be locked: {}", why));
    return number;
}

// Whatever the game deletes or renames in its own folders would otherwise be done wherever a link leads.
void RefuseLinkedFolders(const fs::path& folder) {
    std::vector<fs::path> folders(std::begin(OWN_FOLDERS), std::end(OWN_FOLDERS));
    // Without its final slash, which would name what a link leads to.
    folders.push_back((fs::path("res") / BubbleGlobal::DEFAULT_FOLDER).parent_path());
    for (const fs::path& name : folders) {
        if (std::error_code unreachable; fs::is_symlink(folder / name, unreachable)) {
            Refuse(folder, fmt::format("has a link in the place of its folder {}, and the game follows none there",
                                       name.string()));
        }
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
    // Without this, the game would come up on a folder whose every file it fails to find.
    if (access(folder.c_str(), R_OK | X_OK) != 0)
        Refuse(folder, fmt::format("cannot be entered: {}", std::strerror(errno)));
    RefuseLinkedFolders(folder);
    const fs::path path = folder / LOCK_FILE;
    // Why it cannot be opened is found again while it is replaced, since another copy may replace it meanwhile.
    std::string why;
    mFile = OpenLockFile(path, why);
    if (mFile < 0) mFile = ReplaceLockFile(folder, path);
    if (mFile >= 0 && flock(mFile, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(std::exchange(mFile, -1));
        if (error == EWOULDBLOCK) Refuse(folder, "is in use by another copy of the game");
        // Otherwise the file system has no locks, and the game still plays.
    }
    // No other copy writes here now, so what lies half-written beside a file was left by one that was killed.
    if (mFile >= 0) RemoveLeftovers(folder);
}

DataFolderLock::~DataFolderLock() {
    if (mFile >= 0) close(mFile);
}
