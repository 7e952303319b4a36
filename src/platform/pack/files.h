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
