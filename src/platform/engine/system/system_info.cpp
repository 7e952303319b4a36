/*
 * Describes the machine once, at the first Get, and gives later callers the same record. What a
 * system file does not tell falls back to a default or the host's name.
 */
#include <SDL_cpuinfo.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include <array>
#include <fstream>

#include "platform/engine/assets/image.h"
#include "platform/engine/system/application.h"

namespace {

std::string FirstLineOf(const char* path, const std::string& fallback) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && !line.empty() ? line : fallback;
}

// The machine's id is meant to stay private, so the game sees only a digest made for it alone.
std::string IdentifierFrom(const std::string& machineId) {
    // The prefix is part of the digest: another one would give each machine a new identifier.
    const std::string text = "bubble-puzzle " + machineId;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // The first 16 of 32 bytes, two digits each, give 32 characters; a byte of 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

SystemInfo Gather() {
    // Zeroed first, so the names are empty texts should uname fail.
    utsname system{};
    uname(&system);
    return {.deviceName = system.nodename,
            .deviceModel = FirstLineOf("/sys/class/dmi/id/product_name", "Desktop"),
            .deviceUniqueIdentifier = IdentifierFrom(FirstLineOf("/etc/machine-id", system.nodename)),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processorType = system.machine,
            .processorCount = SDL_GetCPUCount(),
            .systemMemoryMegabytes = SDL_GetSystemRAM(),
            .graphicsDeviceName = "SDL2",
            .maxTextureSize = Image::LARGEST_SIDE};
}

}  // namespace

const SystemInfo& SystemInfo::Get() {
    // Threads that race to the first call wait for one Gather.
    static const SystemInfo info = Gather();
    return info;
}
