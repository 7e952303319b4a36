#include "support/paths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

std::filesystem::path SourceDir() {
    return SOURCE_DIR;
}

std::filesystem::path BuildDir() {
    return BUILD_DIR;
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "bubble-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    mPath = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}
