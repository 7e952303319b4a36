// The installed package: a zip whose members are stored under "assets/" without compression.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/pack/archive.h"
#include "platform/pack/region.h"

namespace Pack {

class Package {
public:
    // Between a package's path and a member's name: "base.apk!assets/game.bytes".
    static constexpr std::string_view SEPARATOR = "!assets/";

    // Checks the list of members, and throws Pack::Error.
    explicit Package(const std::filesystem::path& path);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // The same package for everyone who opens this file while someone holds it, so that each member's checksum is
    // worked out once. A file changed since is opened anew.
    static std::shared_ptr<const Package> Shared(const std::filesystem::path& path);

    // The bytes of a package of these items. The same items always give the same bytes.
    static std::string Build(std::span<const Item> items);

    // By name, without "assets/".
    const std::map<std::string, Region>& members() const { return mMembers; }
    // Throws Pack::Error when there is none, or when its bytes do not match the checksum in the list.
    const Region& Member(const std::string& name) const;

private:
    std::string mPath;
    std::map<std::string, Region> mMembers;
    std::map<std::string, std::uint32_t> mChecksums;
    mutable std::mutex mLock;
    // Members whose checksum matched.
    mutable std::set<std::string> mWhole;
};

}  // namespace Pack
