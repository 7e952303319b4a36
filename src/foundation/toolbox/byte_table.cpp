#include "foundation/toolbox/byte_table.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "foundation/text/strings.h"
#include "foundation/text/utf8.h"
#include "platform/pack/files.h"

namespace {

std::optional<std::string_view> ReadThrough(std::string_view data, std::size_t start, std::string_view separators) {
    if (start >= data.size()) return {};
    const std::size_t last = std::min(data.find_first_of(separators, start), data.size());
    return data.substr(start, last + 1 - start);
}

// The trimmed cells of the line at the position, which moves on to the next line.
std::vector<std::string> ReadRow(std::string_view data, std::size_t& position) {
    std::vector<std::string> cells;
    while (const auto part = qn_table::readPart(data, position)) {
        position += part->size();
        cells.push_back(Ostrel::UTF8::Repaired(TrimText(*part)));
        if (!part->ends_with('\t')) break;
    }
    return cells;
}

}  // namespace

std::optional<std::string_view> qn_table::readLine(std::string_view data, std::size_t start) {
    return ReadThrough(data, start, "\n");
}

std::optional<std::string_view> qn_table::readPart(std::string_view data, std::size_t start) {
    return ReadThrough(data, start, "\t\n");
}

std::vector<qn_table::Column> qn_table::readFromBytes(std::string_view data, bool readTitle, bool completeTable) {
    std::size_t position = 0;
    std::vector<Column> columns;
    for (const std::string& title : ReadRow(data, position)) columns.push_back(readTitle ? Column{title} : Column{});

    std::size_t longest = readTitle ? 1 : 0;
    for (std::size_t row = longest; position < data.size(); ++row) {
        const std::vector<std::string> cells = ReadRow(data, position);
        for (std::size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
            if (cells[i].empty()) continue;
            columns[i].resize(row);
            columns[i].emplace_back(cells[i]);
            longest = row + 1;
        }
    }
    if (completeTable) {
        for (Column& column : columns) column.resize(longest);
    }
    return columns;
}

std::optional<std::string> qn_table::readFile(const std::string& path) {
    const std::uintmax_t length = std::filesystem::file_size(path);
    std::string bytes = ReadFile(path);
    if (bytes.size() >= length) return bytes;
    std::puts("data read error");
    return {};
}
