// Reads the list of script modules. A list file is a JSON object, {"name": {"files": [paths]}}, or an array of
// the paths of further list files.
#pragma once

#include <string>
#include <vector>

class LuaToAddon {
public:
    struct AddonMetaData {
        std::string m_Name;
        std::vector<std::string> m_Files;
    };

    // In the order met. The reading ends at the first list file that fails, and keeps what came before.
    static std::vector<AddonMetaData> LoadModules();
};
