// A table's schema: its columns and the files that hold its rows (docs/formats.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel {

// The folders of the tables' files and of their schemas, among the assets.
inline const std::string TABLE_DIR = "mb/";
inline const std::string SCHEMA_DIR = "mb/json/";

struct RawField {
    std::string name;
    std::string type;
    // Counts from 1 along the columns of a multi-column array; 0 for an ordinary column.
    int index = 0;
    bool ignore = false;
};

class RawConfig {
public:
    // Absent for the text "null". Throws on malformed JSON and on a member of the wrong type.
    static std::optional<RawConfig> Parse(std::string_view json);
    // The same, but "null" throws too.
    static RawConfig Require(std::string_view json);
    // Reads the asset of that name. Throws when it is missing or malformed.
    static RawConfig Load(const std::string& uri);

    // Each throws when the schema lacks that member.
    const std::vector<RawField>& fields() const;
    const std::vector<std::string>& files() const;
    bool HasFiles() const { return mFiles && !mFiles->empty(); }

    // The title lines at the top of each file, for the scripts' tables. Typed rows always drop one.
    int ignoreTitle = 1;

private:
    std::optional<std::vector<RawField>> mFields;
    std::optional<std::vector<std::string>> mFiles;
};

}  // namespace Ostrel
