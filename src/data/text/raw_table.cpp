/*
 * Builds a table from one or more files. Every way in ends in Append, which copies the bytes into
 * the table's heap and parses the copy there; the parser then calls AppendText for cells and
 * AppendLine for row ends, which gather one row in mCells and count off the title lines. The
 * stored lines are views into that heap and need the table alive.
 */
#include "data/text/raw_table.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "assets/asset_bundle_manager.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"

namespace Ostrel::Excel {

FieldSet::FieldSet(std::span<const RawField> fields) {
    for (const RawField& field : fields) mNames.push_back(field.name);
}

std::vector<std::size_t> FieldSet::Find(std::string_view name) const {
    std::vector<std::size_t> columns;
    // Columns without a name are stored as empty strings, so an empty search would otherwise match
    // them.
    for (std::size_t column = 0; column < mNames.size() && !name.empty(); ++column) {
        if (mNames[column] == name) columns.push_back(column);
    }
    return columns;
}

std::size_t FieldSet::At(std::string_view name) const {
    const auto columns = Find(name);
    if (columns.empty()) throw std::out_of_range(Format("the table has no column \"{0}\"", name));
    return columns.front();
}

bool RawTable::LoadConfig(std::string_view fileUri, const RawConfig& config, std::span<const Hold<RawAsset>> files) {
    try {
        mFields = FieldSet(config.fields());
        for (const auto& file : files) {
            if (file->isDisposed()) throw std::runtime_error(file->name() + " has already been released");
            LoadChars(file->bytes());
        }
        return true;
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("failed load table : {0}, {1}", fileUri, failure);
        // Lines from files read before the failure stay in the table.
        return false;
    }
}

bool RawTable::LoadJson(const std::string& uri, const std::string& fileDir) {
    try {
        const RawConfig config = RawConfig::Load(uri);
        mFields = FieldSet(config.fields());
        // The first missing file ends the loading; lines of earlier files remain.
        return std::ranges::all_of(config.files(), [&](const auto& file) { return LoadText(fileDir + file, ".txt"); });
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("failed load table : {0}\n{1}", uri, failure);
        return false;
    }
}

bool RawTable::LoadText(const std::string& uri, const std::string& extension) {
    const RawData data = AssetBundleManager::ABLoadRaw(uri, extension);
    if (data.valid()) LoadChars(data.bytes());
    return data.valid();
}

void RawTable::LoadChars(std::string_view bytes) {
    const std::string_view text = UTF8::Checked(bytes);
    if (mFields.Count() == 0) mFields = FieldSet(ParseTitle(text));
    Append(text, Source::Decoded, 1);
}

void RawTable::Append(std::string_view text, Source source, int titleLines) {
    if (text.empty()) return;
    // The heap takes int sizes, so this check has to come before the cast.
    if (!std::in_range<int>(text.size())) throw std::length_error("the table is too large");
    const std::span copy(mHeap.AllocateChunk(static_cast<int>(text.size())), text.size());
    std::ranges::copy(text, copy.begin());
    mTitleSize = titleLines;
    Parse(copy, source);
}

void RawTable::AppendText(RawText cell) {
    if (mCells.size() < mFields.Count()) mCells.push_back(cell);
}

void RawTable::AppendLine() {
    if (mTitleSize > 0) {
        --mTitleSize;
    } else if (!std::ranges::all_of(mCells, &RawText::empty)) {
        // mCells is reused for the next row, so its views are copied to the heap: three cells of
        // 16 bytes take 48. The new memory holds no objects yet, hence uninitialized_copy.
        auto* kept = reinterpret_cast<RawText*>(mHeap.Allocate(static_cast<int>(std::span(mCells).size_bytes())));
        std::uninitialized_copy(mCells.begin(), mCells.end(), kept);
        mLines.push_back({{kept, mCells.size()}});
    }
    mCells.clear();
}

}  // namespace Ostrel::Excel
