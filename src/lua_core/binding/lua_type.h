// A class as a value that scripts can pass around, such as the argument of a component lookup.
#pragma once

#include <string>
#include <typeinfo>

class TypeInfo;

struct LuaType {
    // One record per class, for the life of the process.
    static const LuaType& Of(const std::type_info& type);

    // Dotted.
    std::string name;
    const std::type_info* cppType = nullptr;
    // Null for a class that the engine's registry does not know.
    const TypeInfo* info = nullptr;
};
