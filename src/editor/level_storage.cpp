#include <stdexcept>

#include "board/model/bubble_global.h"
#include "editor/bubble_creator.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/text/format.h"
#include "platform/pack/files.h"

namespace {

// The file that the package is read from, as a whole path: the developers' folder "res/" wins over the installed
// package, so that is where edits go.
std::filesystem::path PackageFile() {
    return Ostrel::AssetBundleUri::m_dir_res() + BubbleGlobal::AssetNameOf(BubbleGlobal::mPackageName) + ".json";
}

}  // namespace

// The game plays rows far above the editor's, so those are kept, to be written back as they came.
void BubbleCreator::LoadLevel(const BubbleData::LEVEL& currentLevel) {
    const auto put = [this](const BubbleData::Bubble& record, Layer layer, Cells& above) {
        if (record.y >= ROWS) {
            above.push_back(record);
        } else if (layer.grid.Contains(record.x, record.y)) {
            PutBubble(record, layer);
        }
    };
    for (const auto& record : currentLevel.bubbles) put(record, bubbles(), mAbove.bubbles);
    for (const auto& record : currentLevel.covers) put(record, covers(), mAbove.covers);
    for (const auto& record : currentLevel.creators) put(record, LayerOf(record.t), mAbove.creators);
}

BubbleCreator::Cells BubbleCreator::CellsOverBubbles(const BubbleGrid& layer, const Cells& above) const {
    Cells cells;
    layer.Scan(0, ROWS, [&](Ref<BubbleWidget> widget, BlockPoint cell) {
        if (editCtrl->grid.At(cell)) cells.push_back(*widget->mBubbleInfo);
    });
    cells.insert(cells.end(), above.begin(), above.end());
    return cells;
}

BubbleCreator::Cells BubbleCreator::GetBubbles() const {
    return CellsOverBubbles(editCtrl->grid, mAbove.bubbles);
}

BubbleCreator::Cells BubbleCreator::GetColorMakeBubbles(std::span<const int> colors) const {
    Cells cells = GetBubbles();
    for (BubbleData::Bubble& cell : cells) {
        if (cell.t != BubbleType::Normal || cell.c != BubbleColor::Random) continue;
        if (colors.empty()) throw std::out_of_range("the level has no colours to draw from");
        cell.c = colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
    }
    return cells;
}

void BubbleCreator::RequirePackage() {
    if (!BubbleGlobal::IsPackageLoaded()) throw std::runtime_error("no level package is loaded");
}

void BubbleCreator::RequirePlayable(const BubbleData::LEVEL& level, int number) {
    if (const auto fault = BubbleData::FaultOf(level))
        throw std::runtime_error(Format("Level {0} cannot be played: {1}", number, *fault));
}

bool BubbleCreator::IsFileChanged() {
    if (!BubbleGlobal::IsPackageLoaded()) return false;
    const std::filesystem::path file = PackageFile();
    std::error_code absent;
    if (!std::filesystem::exists(file, absent)) return false;
    try {
        const BubbleData::Levels& loaded = BubbleGlobal::GetLevels();
        // A level that the game cannot play is still the designer's, to be mended here.
        BubbleData::Levels levels = BubbleData::Json::Deserialize(ReadStoredFile(file), false);
        int num = 0;
        for (const auto& level : levels) level->num = num++;
        return !std::ranges::equal(levels, loaded, [](const auto& left, const auto& right) { return *left == *right; });
    } catch (const std::exception&) {
        // What cannot be read as levels is someone else's too.
        return true;
    }
}

void BubbleCreator::Save(BubbleData::LevelPtr level, int index, bool isUpdate) {
    RequirePackage();
    BubbleData::Levels levels = BubbleGlobal::GetLevels();
    const int count = BubbleGlobal::mPackage.GetCount();
    if (!isUpdate && index == APPEND) index = count;
    if (index < 0 || index > (isUpdate ? count - 1 : count))
        throw std::out_of_range(Format("the package has no level {0}", index + 1));
    RequirePlayable(*level, index + 1);

    if (isUpdate) {
        levels[static_cast<std::size_t>(index)] = std::move(level);
    } else {
        levels.insert(levels.begin() + index, std::move(level));
    }
    // The file first: a level whose write failed stays out of the package, so that the next save of another level
    // does not write it after all.
    ReplaceFile(PackageFile(), BubbleData::Json::Serialize(levels));
    BubbleGlobal::SetPackage(BubbleGlobal::mPackageName, std::move(levels));
}

void BubbleCreator::CopyToJsonInfo(BubbleData::LevelPtr level) {
    JsonLevelInfo = BubbleData::Json::Serialize({std::move(level)});
}

BubbleData::LevelPtr BubbleCreator::ReadFromJsonInfo() {
    // A copy of a level that cannot be played is pasted to be mended.
    return JsonLevelInfo.empty() ? nullptr : BubbleData::Json::Deserialize(JsonLevelInfo, false).front();
}
