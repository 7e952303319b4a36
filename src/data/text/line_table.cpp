/*
 * Parses whole texts into rows of owned strings, with the column count fixed by the first text
 * loaded.
 */
#include "data/text/line_table.h"

#include <algorithm>
#include <utility>

#include "assets/asset_bundle_manager.h"
#include "foundation/text/utf8.h"

namespace Ostrel::Excel {

bool Table::LoadText(const std::string& uri) {
    const RawData data = AssetBundleManager::ABLoadRaw(uri, ".txt");
    if (data.valid()) LoadBytes(data.bytes());
    return data.valid();
}

void Table::LoadBytes(std::string_view bytes) {
    std::string text = UTF8::GetString(bytes);
    if (mColumnCount == 0) mColumnCount = ParseTitle(text);
    mInTitle = IgnoreTitle;
    // Parse rewrites quoted cells in place, which is why it works on a local copy.
    Parse(text, Source::Decoded);
}

void Table::AppendText(RawText cell) {
    if (mCurrent.size() < mColumnCount) mCurrent.emplace_back(cell);
}

void Table::AppendLine() {
    Line line = std::exchange(mCurrent, {});
    // The blank test must precede the resize, since the slots that adds hold no text to look at.
    if (std::exchange(mInTitle, false) || std::ranges::all_of(line, [](const auto& cell) { return cell->empty(); }))
        return;
    line.resize(mColumnCount);
    mLines.push_back(std::move(line));
}

}  // namespace Ostrel::Excel
