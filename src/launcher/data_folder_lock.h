// One game per data folder: two copies that wrote the same files would replace each other's saves. The lock is the
// system's own advisory lock on a file in the folder, so it goes with the process, also with one that was killed.
#pragma once

#include <filesystem>

class DataFolderLock {
public:
    // Throws, with one line that names the folder, when it cannot be entered or another copy holds it. A folder in
    // which no lock file can be made cannot be written either, and is used without one.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();

    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int mFile = -1;
};
