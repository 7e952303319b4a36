#include "lua_core/binding/lua_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/core/types.h"

namespace {

std::string DottedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

}  // namespace

const LuaType& LuaType::Of(const std::type_info& type) {
    static std::unordered_map<std::type_index, LuaType> known;
    const auto [entry, added] = known.try_emplace(type);
    if (added) {
        const TypeInfo* info = TypeInfo::Find(type);
        entry->second = {info ? info->name() : DottedName(type), &type, info};
    }
    return entry->second;
}
