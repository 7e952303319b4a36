// Reading and replacing whole files. Bytes travel in std::string.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Throws std::system_error, naming the file.
std::string ReadFile(const std::filesystem::path& path);

// The most that ReadStoredFile reads: many times the largest package that a developer may put in the data folder.
constexpr std::uintmax_t STORED_FILE_LIMIT = std::uintmax_t{64} << 20;

// A file of the data folder, where anything may stand in its place: only a regular file of at most
// STORED_FILE_LIMIT bytes is read, since a named pipe would wait for a writer and a device may never end. Throws
// std::system_error, naming the file, with the code "not a regular file", EISDIR or EFBIG for those.
std::string ReadStoredFile(const std::filesystem::path& path);

// A file that the player names, such as the settings: as ReadStoredFile, and a pipe too (`<(...)`, /dev/stdin), which
// is read until its writer ends it. A named pipe that nobody writes to reads as empty, without a wait. Throws
// std::system_error, naming the file, with the code "not a regular file or a pipe", EISDIR or EFBIG for those.
std::string ReadGivenFile(const std::filesystem::path& path);

// Writes beside the file, flushes, renames and syncs the folder, so that the file is always the old one or the new
// one, also after a power cut. The name beside it is this call's own, so that two writers of one file never take
// each other's half-written bytes.
// With `earlier`, the file as it was is kept under that name, one generation back, once the new bytes are safely
// beside it; a write that fails loses neither. The file is written even when its earlier generation cannot be
// kept, and the answer then says why.
// Makes no folders. Throws std::system_error, naming the file.
std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                       const std::filesystem::path& earlier = {});

// Removes what writers that were killed left beside their files, in the folder and below it. Only for a folder that
// nobody else writes in meanwhile; what cannot be reached stays.
void RemoveLeftovers(const std::filesystem::path& folder);

// The first free name of the form FILE.unreadable-N, where a file that could not be read is kept aside so that
// nothing overwrites or deletes what it held. A folder that cannot be looked into gives the first name, which then
// cannot be made either.
std::filesystem::path UnreadableName(const std::filesystem::path& path);

// Moves whatever stands at the path (a damaged file, a folder, a file that may not be read) to its UnreadableName, and
// returns that. Throws std::system_error, naming the path, when it cannot be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path);
