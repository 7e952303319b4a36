// The installed package: a zip whose members are stored under "assets/" without compression.
#pragma once

#include <filesystem>
#include <map>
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

    // Checks every member, and throws Pack::Error.
    explicit Package(const std::filesystem::path& path);

    // The bytes of a package of these items. The same items always give the same bytes.
    static std::string Build(std::span<const Item> items);

    // By name, without "assets/".
    const std::map<std::string, Region>& members() const { return mMembers; }
    // Throws Pack::Error when there is none.
    const Region& Member(const std::string& name) const;

private:
    std::string mPath;
    std::map<std::string, Region> mMembers;
};

}  // namespace Pack
