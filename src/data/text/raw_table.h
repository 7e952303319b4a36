// A parsed table on its way to typed rows or Lua columns. It keeps its own copy of each file, and that and its
// cells live in one heap, so a table costs a handful of allocations whatever its size.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/loading/raw_asset.h"
#include "data/text/parser.h"
#include "data/text/schema.h"
#include "foundation/memory/tiny_native_heap.h"

namespace Ostrel::Excel {

// The names of a table's columns. Several columns may carry one name.
class FieldSet {
public:
    FieldSet() = default;
    explicit FieldSet(std::span<const RawField> fields);
    // That many columns without names.
    explicit FieldSet(std::size_t count) : mNames(count) {}

    std::size_t Count() const { return mNames.size(); }
    // The positions of the columns of that name, in order. The empty name has none.
    std::vector<std::size_t> Find(std::string_view name) const;
    // The first of them. Throws when there is none.
    std::size_t At(std::string_view name) const;

private:
    std::vector<std::string> mNames;
};

struct RawLine {
    // A short line has fewer cells than the table has columns.
    std::span<const RawText> cells;

    // Empty for a cell that the line lacks.
    std::string_view GetText(std::size_t column) const {
        return column < cells.size() ? cells[column] : std::string_view();
    }
};

// Title lines and lines without any text are dropped, and so are cells beyond the last column.
class RawTable : private Parser {
public:
    RawTable() = default;
    explicit RawTable(std::span<const RawField> fields) : mFields(fields) {}

    // The program's ways in, which drop one title line of each file. They log what went wrong; `fileUri` names
    // the table there.
    bool LoadConfig(std::string_view fileUri, const RawConfig& config, std::span<const Hold<RawAsset>> files);
    bool LoadJson(const std::string& uri, const std::string& fileDir);
    // False when there is no such asset.
    bool LoadText(const std::string& uri, const std::string& extension);
    // A malformed text adds nothing. A table without columns takes their number from the title line.
    void LoadChars(std::string_view bytes);

    // The scripts' way in: the bytes are not checked.
    void LoadBytes(std::string_view bytes, int titleLines) { Append(bytes, Source::Bytes, titleLines); }

    const FieldSet& Fields() const { return mFields; }
    const std::vector<RawLine>& lines() const { return mLines; }

private:
    void Append(std::string_view text, Source source, int titleLines);
    void AppendText(RawText cell) override;
    void AppendLine() override;

    TinyNativeHeap mHeap;
    FieldSet mFields;
    std::vector<RawLine> mLines;
    // The cells of the line being read.
    std::vector<RawText> mCells;
    // The title lines still to drop in this file.
    int mTitleSize = 0;
};

}  // namespace Ostrel::Excel
