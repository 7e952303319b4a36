// Turns the lines of a raw table into the typed rows of typed_rows.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/text/raw_table.h"

namespace Ostrel {

// One line, read by column name. A column that the table or the line lacks gives 0 or something empty.
class MBContext {
public:
    // Replaces the rows of the table of that name. False, and logged, when the program has no such table.
    static bool Load(std::string_view name, const Excel::RawTable& table);
    // Empties every store.
    static void UnloadAll();

    MBContext(const Excel::FieldSet& fields, const Excel::RawLine& line) : mFields(fields), mRawLine(line) {}

    // Four characters of which the first is a letter are a four-character code.
    int GetInt32(std::string_view column) const;
    // A backslash before a line feed is dropped.
    std::string GetString(std::string_view column) const;
    // The pieces of the cell or, where several columns carry the name, one element for each of them.
    std::vector<int> GetArrayInt32(std::string_view column) const;

private:
    std::string_view GetData(std::string_view column) const;

    const Excel::FieldSet& mFields;
    const Excel::RawLine& mRawLine;
};

}  // namespace Ostrel
