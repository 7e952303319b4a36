/*
 * Gives tests the folders compiled in as macros, a file writer and a temporary folder that lives
 * as long as its object.
 */
#include "support/paths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/pack/files.h"

std::filesystem::path SourceDir() {
    return SOURCE_DIR;
}

std::filesystem::path BuildDir() {
    return BUILD_DIR;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    ReplaceFile(path, bytes);
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "bubble-XXXXXX";
    // Replaces the X characters in place, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    mPath = pattern;
}

TempDir::~TempDir() {
    // With an error code the removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}
