// A list as a JSON object with the one key "target", which is how level packages hold their levels.
// The element type brings its own to_json and from_json for nlohmann::ordered_json.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/system/json_read.h"

class JsonHelper {
public:
    template <class T>
    static std::string Serialize(const std::vector<T>& target, bool prettyPrint) {
        nlohmann::ordered_json wrapper;
        wrapper[KEY] = target;
        return wrapper.dump(prettyPrint ? 4 : -1);
    }

    // Empty for an object without the key. Throws for any other text.
    template <class T>
    static std::vector<T> GetJsonArray(std::string_view newJson) {
        return ReadJson<nlohmann::ordered_json>(newJson).value(KEY, std::vector<T>());
    }

private:
    static constexpr const char* KEY = "target";
};
