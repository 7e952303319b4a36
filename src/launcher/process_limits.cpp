#include "launcher/process_limits.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace {

// The soft limit, raised to the hard one where it can be.
rlim_t RaisedLimit(int resource) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0) return RLIM_INFINITY;
    if (limit.rlim_cur != limit.rlim_max) {
        const rlimit raised{limit.rlim_max, limit.rlim_max};
        if (setrlimit(resource, &raised) == 0) limit = raised;
    }
    return limit.rlim_cur;
}

constexpr std::uint64_t MIB = std::uint64_t{1} << 20;

}  // namespace

void PrepareProcessLimits() {
    // Pictures and clips pass through blocks of megabytes. With a fixed threshold those go back to the system when
    // they are freed, instead of leaving holes in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // Each thread would otherwise reserve a heap of 64 MiB of its own, and the drawing library starts one for each
    // core: that is gigabytes of address space for a game that uses a tenth of one.
    mallopt(M_ARENA_MAX, 2);
    // The sound library makes a shared file of 64 MiB; past `ulimit -f` a write then fails instead of killing.
    std::signal(SIGXFSZ, SIG_IGN);

    if (const rlim_t files = RaisedLimit(RLIMIT_NOFILE); files != RLIM_INFINITY && files < FEWEST_OPEN_FILES) {
        throw std::runtime_error(fmt::format("the game needs to open {} files at once, and `ulimit -n` allows {}",
                                             FEWEST_OPEN_FILES, files));
    }
    if (const rlim_t threads = geteuid() == 0 ? RLIM_INFINITY : RaisedLimit(RLIMIT_NPROC);
        threads != RLIM_INFINITY && threads < FEWEST_THREADS) {
        throw std::runtime_error(
            fmt::format("the game needs to start {} threads, and `ulimit -u` allows {} for all of the user's processes",
                        FEWEST_THREADS, threads));
    }
    if (const rlim_t space = RaisedLimit(RLIMIT_AS); space != RLIM_INFINITY && space < LEAST_ADDRESS_SPACE) {
        throw std::runtime_error(fmt::format("the game needs {} MiB of memory, and `ulimit -v` allows {} MiB",
                                             LEAST_ADDRESS_SPACE / MIB, space / MIB));
    }
}
