#include "platform/pack/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

[[noreturn]] void Fail(int error, const char* action, const std::filesystem::path& path,
                       const std::error_category& category = std::generic_category()) {
    throw std::system_error(error, category, action + path.string());
}

// The one refusal of ReadStoredFile and ReadGivenFile that the system has no code for.
class StoredFileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "stored file"; }
    std::string message(int refusal) const override {
        return refusal == PIPES_TOO ? "not a regular file or a pipe" : "not a regular file";
    }
    static constexpr int FILES_ONLY = 1;
    static constexpr int PIPES_TOO = 2;
};

const StoredFileCategory NOT_REGULAR;

// Up to `limit` bytes; more than that fails with EFBIG.
std::string ReadWhole(std::FILE* file, const std::filesystem::path& path, std::uintmax_t limit) {
    std::string bytes;
    std::array<char, 16384> block;
    while (!std::feof(file)) {
        const std::size_t count = std::fread(block.data(), 1, block.size(), file);
        if (std::ferror(file)) Fail(errno, "cannot read ", path);
        if (count > limit - bytes.size()) Fail(EFBIG, "cannot read ", path);
        bytes.append(block.data(), count);
    }
    return bytes;
}

// The rename is only lasting once the folder is on the disk too. A file system that cannot sync a folder
// answers EINVAL, and has nothing to sync.
void SyncFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int number = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (number < 0) Fail(errno, "cannot sync the folder of ", path);
    const int synced = fsync(number);
    const int error = errno;
    close(number);
    if (synced != 0 && error != EINVAL) Fail(error, "cannot sync the folder of ", path);
}

// Hidden, so that whoever lists the folder does not take a left-over for one of its files; with the process and a
// count, so that no other writer, in this process or another, has the same name.
std::filesystem::path NameBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> count;
    const std::string name = "." + path.filename().string() + ".new-" + std::to_string(getpid()) + "-";
    return path.parent_path() / (name + std::to_string(count++));
}

// Whether a name is of NameBeside's form: ".NAME.new-PROCESS-COUNT".
bool IsBesideName(std::string_view name) {
    const std::size_t mark = name.rfind(".new-");
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return false;
    const std::string_view numbers = name.substr(mark + 5);
    const std::size_t dash = numbers.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(numbers.substr(0, dash)) && digits(numbers.substr(dash + 1));
}

// `make` answers false with EEXIST for a name that a killed process has left behind; the next one is tried.
template <class Make>
std::filesystem::path MakeBeside(const std::filesystem::path& path, Make make) {
    for (;;) {
        std::filesystem::path beside = NameBeside(path);
        if (make(beside) || errno != EEXIST) return beside;
    }
}

bool WriteWhole(std::FILE* file, std::string_view bytes) {
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

// A second name for the same bytes costs no copy. While it is made, the earlier generation may be missing, but the file
// never is. Where the file system has no such names, the bytes are copied. Nothing is kept of anything but a file.
void KeepEarlier(const std::filesystem::path& path, const std::filesystem::path& earlier) {
    std::error_code unknown;
    const auto type = std::filesystem::status(path, unknown).type();
    if (type == std::filesystem::file_type::not_found) return;
    if (unknown) Fail(unknown.value(), "cannot keep the earlier generation of ", path);
    if (type != std::filesystem::file_type::regular) return;
    if (unlink(earlier.c_str()) != 0 && errno != ENOENT) Fail(errno, "cannot keep the earlier generation of ", path);
    if (link(path.c_str(), earlier.c_str()) != 0) ReplaceFile(earlier, ReadFile(path));
}

// The bytes whole and on the disk in a file beside the path, under a name of this call's own. The file is made
// without a name where the file system can, and named only once it is whole, so that a process killed meanwhile
// leaves nothing behind. `whole` runs just before it is named.
template <class Whole>
std::filesystem::path WriteBeside(const std::filesystem::path& path, std::string_view bytes, Whole whole) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    int number = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = number >= 0;
    bool named = false;
    std::filesystem::path beside;
    if (!unnamed) {
        beside = MakeBeside(path, [&](const std::filesystem::path& name) {
            number = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return number >= 0;
        });
        if (number < 0) Fail(errno, "cannot write ", path);
        named = true;
    }
    File file(fdopen(number, "wb"), &std::fclose);
    if (!file) close(number);
    bool written = file && WriteWhole(file.get(), bytes);
    if (written) whole();
    if (written && unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(fileno(file.get()));
        beside = MakeBeside(path, [&](const std::filesystem::path& name) {
            named = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
            return named;
        });
        written = named;
    }
    if (written && std::fclose(file.release()) == 0) return beside;
    const int error = errno;
    if (named) std::remove(beside.c_str());
    Fail(error, "cannot write ", path);
}

// Only a regular file of at most STORED_FILE_LIMIT bytes, or with `pipes` a pipe of as many.
std::string ReadCapped(const std::filesystem::path& path, bool pipes) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int number = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (number < 0) Fail(errno, "cannot open ", path);
    const File file(fdopen(number, "rb"), &std::fclose);
    if (!file) {
        const int error = errno;
        close(number);
        Fail(error, "cannot open ", path);
    }
    struct stat status{};
    if (fstat(number, &status) != 0) Fail(errno, "cannot read ", path);
    if (S_ISDIR(status.st_mode)) Fail(EISDIR, "cannot read ", path);
    const bool pipe = pipes && S_ISFIFO(status.st_mode);
    if (!S_ISREG(status.st_mode) && !pipe)
        Fail(pipes ? StoredFileCategory::PIPES_TOO : StoredFileCategory::FILES_ONLY, "cannot read ", path, NOT_REGULAR);
    // Once it is open, a pipe with no writer reads as ended; one with a writer is waited for as it writes.
    if (pipe && fcntl(number, F_SETFL, fcntl(number, F_GETFL) & ~O_NONBLOCK) != 0) Fail(errno, "cannot read ", path);
    if (static_cast<std::uintmax_t>(status.st_size) > STORED_FILE_LIMIT) Fail(EFBIG, "cannot read ", path);
    // The file may grow while it is read.
    return ReadWhole(file.get(), path, STORED_FILE_LIMIT);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file) Fail(errno, "cannot open ", path);
    return ReadWhole(file.get(), path, std::numeric_limits<std::uintmax_t>::max());
}

std::string ReadStoredFile(const std::filesystem::path& path) {
    return ReadCapped(path, false);
}

std::string ReadGivenFile(const std::filesystem::path& path) {
    return ReadCapped(path, true);
}

std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                       const std::filesystem::path& earlier) {
    // The new bytes matter more than the generation before them.
    std::optional<std::string> lost;
    const std::filesystem::path beside = WriteBeside(path, bytes, [&] {
        try {
            if (!earlier.empty()) KeepEarlier(path, earlier);
        } catch (const std::system_error& failure) {
            lost = failure.what();
        }
    });
    if (std::rename(beside.c_str(), path.c_str()) == 0) {
        SyncFolder(path);
        return lost;
    }
    const int error = errno;
    std::remove(beside.c_str());
    Fail(error, "cannot write ", path);
}

void RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code unreachable;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (std::filesystem::recursive_directory_iterator entry(folder, options, unreachable), end;
         !unreachable && entry != end; entry.increment(unreachable)) {
        const std::string name = entry->path().filename();
        if (IsBesideName(name) && entry->is_regular_file(unreachable)) {
            std::filesystem::remove(entry->path(), unreachable);
        }
        unreachable.clear();
    }
}

std::filesystem::path UnreadableName(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = path;
        aside += ".unreadable-" + std::to_string(number);
        // A link that leads nowhere is taken for what it is, not for where it leads.
        std::error_code unreachable;
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, unreachable))) return aside;
    }
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
    const std::filesystem::path aside = UnreadableName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) Fail(errno, "cannot keep aside ", path);
    return aside;
}
