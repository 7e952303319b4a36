// Where tests find the sources and the build's products, and where they may write.
#pragma once

#include <filesystem>
#include <string_view>

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

// Makes the folders on the way, too.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A new empty folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};
