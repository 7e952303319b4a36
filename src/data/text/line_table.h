// A small table that needs no schema and may be kept: its title line gives the number of columns, and its cells
// are ordinary texts, reached by position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/parser.h"

namespace Ostrel::Excel {

// One slot for each column; those that a short line did not fill are absent.
using Line = std::vector<std::optional<std::string>>;

class Table : private Parser {
public:
    // False when there is no such text asset.
    bool LoadText(const std::string& uri);
    // A malformed text adds nothing. A further text appends its lines, under the columns of the first.
    void LoadBytes(std::string_view bytes);

    std::size_t columnCount() const { return mColumnCount; }
    const std::vector<Line>& Lines() const { return mLines; }

    // Whether the first line of each text is dropped. Lines without any text always are.
    bool IgnoreTitle = true;

private:
    void AppendText(RawText cell) override;
    void AppendLine() override;

    std::size_t mColumnCount = 0;
    std::vector<Line> mLines;
    Line mCurrent;
    bool mInTitle = false;
};

}  // namespace Ostrel::Excel
