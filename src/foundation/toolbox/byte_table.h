// Reads tab-separated text byte by byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class qn_table {
public:
    // An empty cell is absent.
    using Column = std::vector<std::optional<std::string>>;

    // From start up to and including the next line feed, or for a part the next tab too; nothing past the end.
    static std::optional<std::string_view> readLine(std::string_view data, std::size_t start);
    static std::optional<std::string_view> readPart(std::string_view data, std::size_t start);

    // One column for each title of the first line; none for empty data. A column begins with its title if
    // readTitle is set, and ends with its last cell unless completeTable pads all to one length.
    static std::vector<Column> readFromBytes(std::string_view data, bool readTitle, bool completeTable);
    // Throws when the file cannot be opened. One that yields less than its length is reported and gives nothing.
    static std::optional<std::string> readFile(const std::string& path);
};
