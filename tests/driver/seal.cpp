/*
 * Confines the process in a fixed order: paths first, then the working folder, then a seccomp
 * filter under which socket() fails with EACCES.
 */
#include "driver/seal.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <system_error>

namespace {

// Threads that start later inherit the filter.
void ForbidSockets() {
    // A match falls through to the EACCES return; any other call number skips one step, to the
    // allow.
    sock_filter steps[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(steps), steps};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot forbid sockets");
    }
}

}  // namespace

void Seal(LaunchOptions& options) {
    // This must precede the change of folder, since absolute() resolves against the current one.
    // Empty paths stay empty.
    for (std::filesystem::path* path : {&options.engine.package, &options.engine.dataDir, &options.settingsFile}) {
        if (!path->empty()) *path = std::filesystem::absolute(*path);
    }
    std::filesystem::current_path(options.engine.dataDir);
    ForbidSockets();
}
