// Reading and replacing whole files. Bytes travel in std::string.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Throws std::system_error, naming the file.
std::string ReadFile(const std::filesystem::path& path);

// Writes beside the file, flushes, renames and syncs the folder, so that the file is always the old one or the new
// one, also after a power cut.
// Makes no folders. Throws std::system_error, naming the file.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// The first free name of the form FILE.unreadable-N, where a file that could not be read is kept aside so that
// nothing overwrites or deletes what it held. A folder that cannot be looked into gives the first name, which then
// cannot be made either.
std::filesystem::path UnreadableName(const std::filesystem::path& path);
