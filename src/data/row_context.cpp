/*
 * Copies the cells of raw tables into typed stores, one store for each row type. Load looks the
 * table's name up in a fixed list, whose entry points to LoadRows for the matching type; that
 * empties the store, wraps each line in an MBContext and lets the ReadRow overload pull the
 * columns by name. Strings and arrays are copied out, so the raw table may go once Load returns.
 * The stores are static, and a reload invalidates pointers got from them earlier.
 */
#include "data/row_context.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "data/typed_rows.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"

namespace Ostrel {
namespace {

// The quoted names must match the table's column names exactly; one that is not found leaves 0 or
// an empty value and logs nothing.
void ReadRow(const MBContext& line, mb_data_store_list& row) {
    row.addGold = line.GetInt32("addGold");
    row.discount = line.GetString("discount");
    row.prop = line.GetString("prop");
    row.cost = line.GetString("cost");
    row.item = line.GetInt32("item");
}

void ReadRow(const MBContext& line, mb_data_sound_list& row) {
    row.path = line.GetString("path");
}

void ReadRow(const MBContext& line, mb_data_sound_random& row) {
    row.sounds = line.GetArrayInt32("sounds");
}

void ReadRow(const MBContext& line, mb_data_define& row) {
    row.value = line.GetString("value");
}

void ReadRow(const MBContext& line, mb_data_monster_list& row) {
    row.name = line.GetString("name");
    row.health = line.GetInt32("health");
    row.CastRound = line.GetInt32("CastRound");
    row.JumpRound = line.GetInt32("JumpRound");
    row.CoverCount = line.GetInt32("CoverCount");
}

template <class Row>
void LoadRows(const Excel::RawTable& table) {
    // Room is made for exactly the lines present, so Add below cannot run out, and a table without
    // lines just empties the store.
    Row::view.Reset(static_cast<int>(table.lines().size()));
    for (const Excel::RawLine& rawLine : table.lines()) {
        const MBContext line(table.Fields(), rawLine);
        Row row;
        ReadRow(line, row);
        row.id = line.GetInt32("id");
        // Nothing sorts the rows here, while Find searches by bisection, so the lines have to come
        // in ascending id.
        Row::view.Add(std::move(row));
    }
}

struct MBInfo {
    std::string_view name;
    void (*fnLoad)(const Excel::RawTable&);
};

struct MBInfoMgr {
    // Null for a table that the program does not read.
    static const MBInfo* Find(std::string_view name) {
        const auto* info = std::ranges::find(infos, name, &MBInfo::name);
        return info != std::end(infos) ? info : nullptr;
    }

    // A further table needs its row type, a ReadRow overload and an entry here.
    static constexpr MBInfo infos[] = {
        {"store_list", LoadRows<mb_data_store_list>},     {"sound_list", LoadRows<mb_data_sound_list>},
        {"sound_random", LoadRows<mb_data_sound_random>}, {"define", LoadRows<mb_data_define>},
        {"monster_list", LoadRows<mb_data_monster_list>},
    };
};

// In any alphabet, whatever the user's locale.
bool IsLetter(char16_t unit) {
    static const locale_t UNICODE = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return UNICODE ? iswalpha_l(unit, UNICODE) : std::iswalpha(unit);
}

int CV_FOURCC(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
    return static_cast<int>(first << 24 | second << 16 | third << 8 | fourth);
}

// "2000" has four units but starts with a digit, so it is the number 2000; "ABCD" becomes
// 0x41424344, the first letter in the highest byte.
int ParseIntOrCode(std::string_view cell) {
    constexpr std::size_t CODE_LENGTH = 4;
    if (UTF8::CountUnits(cell) == CODE_LENGTH) {
        const std::u16string units = UTF8::ToUtf16(cell);
        if (IsLetter(units.at(0))) return CV_FOURCC(units[0], units[1], units[2], units[3]);
    }
    return Excel::ParseLeadingInt(cell);
}

}  // namespace

void ReportRowNotStored(std::string_view className, int id) {
    // The text is fixed, since reports and tests look for it as it stands.
    FWDebugUtil::LogError("表格[{0}] id:{1}\n error:{2}", className, id, "the table has no room for the row");
}

bool MBContext::Load(std::string_view name, const Excel::RawTable& table) {
    const MBInfo* info = MBInfoMgr::Find(name);
    if (!info) {
        FWDebugUtil::LogError("MB : bad class name {0}", name);
        return false;
    }
    try {
        info->fnLoad(table);
    } catch (const std::exception& failure) {
        // Rows stored before the failure stay, and the result is still true: false stands for an
        // unknown name.
        FWDebugUtil::LogError("MB err : {0}", failure);
    }
    return true;
}

void MBContext::UnloadAll() {
    const Excel::RawTable empty;
    for (const MBInfo& info : MBInfoMgr::infos) info.fnLoad(empty);
}

std::string_view MBContext::GetData(std::string_view column) const {
    // A name carried by several columns reads as empty here, so GetInt32 gives 0 for it;
    // GetArrayInt32 handles that case itself.
    const auto columns = mFields.Find(column);
    return columns.size() == 1 ? mRawLine.GetText(columns.front()) : std::string_view();
}

int MBContext::GetInt32(std::string_view column) const {
    return ParseIntOrCode(GetData(column));
}

std::string MBContext::GetString(std::string_view column) const {
    return Excel::MakeNewline(GetData(column), '\n');
}

std::vector<int> MBContext::GetArrayInt32(std::string_view column) const {
    std::vector<int> elements;
    const auto add = [&](std::string_view cell) { elements.push_back(ParseIntOrCode(cell)); };
    // Over several columns a missing cell gives 0, so the length stays the number of columns. A
    // single empty cell gives no elements, but an empty piece gives 0: "5##7" becomes 5, 0, 7.
    if (const auto columns = mFields.Find(column); columns.size() > 1) {
        for (const std::size_t member : columns) add(mRawLine.GetText(member));
    } else if (const std::string_view cell = GetData(column); !cell.empty()) {
        Excel::ForEachPiece(cell, Excel::ARRAY_SEPARATOR, add);
    }
    return elements;
}

}  // namespace Ostrel
