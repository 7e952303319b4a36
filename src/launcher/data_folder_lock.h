// One game per data folder: two copies that wrote the same files would replace each other's saves. The lock is the
// system's own advisory lock on a file in the folder, so it goes with the process, also with one that was killed.
#pragma once

#include <filesystem>

class DataFolderLock {
public:
    // Throws, with one line that names the folder, when it cannot be entered, another copy holds it, no lock can be
    // had on a file system that has locks, or one of the game's own folders in it is a link. A lock file that cannot
    // be opened as a file is kept aside as .lock.unreadable-N and a new one is made. A folder that cannot be written,
    // which a second copy cannot harm, is used without a lock when no lock file can be opened in it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int mFile = -1;
};
