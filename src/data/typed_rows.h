// The data tables that the program reads as records, and the stores in which a record is found by its id:
//
//     if (const auto* row = mb_data_monster_list::Find(2000)) mLife = row->health;
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel {

struct MBLine {
    int id = 0;
};

void ReportRowNotStored(std::string_view className, int id);

// The rows of one table in the order of its files, which list them by ascending id.
template <class Row>
class MBViewInt {
public:
    // Drops the rows and makes room for that many.
    void Reset(int count) {
        mData.clear();
        mRoom = 0;
        AddCount(count);
    }
    // Makes room for that many rows beyond those present.
    void AddCount(int count) {
        if (count <= 0) return;
        mRoom = std::max(mRoom, mData.size() + static_cast<std::size_t>(count));
        mData.reserve(mRoom);
    }
    // A row for which no room was made is logged and dropped.
    void Add(Row row) {
        if (mData.size() == mRoom) return ReportRowNotStored(Row::CLASS_NAME, row.id);
        mData.push_back(std::move(row));
    }

    // Null when there is none. The pointer is good until the store is reset or grown.
    const Row* Find(int id) const {
        const auto found = std::ranges::lower_bound(mData, id, {}, &Row::id);
        return found != mData.end() && found->id == id ? &*found : nullptr;
    }
    const std::vector<Row>& rows() const { return mData; }

private:
    std::vector<Row> mData;
    std::size_t mRoom = 0;
};

template <class Row>
struct MBDefineInt : MBLine {
    // Null when there is no such row, also before the tables are loaded.
    static const Row* Find(int id) { return view.Find(id); }

    static inline MBViewInt<Row> view;
};

}  // namespace Ostrel

struct mb_data_store_list : Ostrel::MBDefineInt<mb_data_store_list> {
    static constexpr std::string_view CLASS_NAME = "mb_data_store_list";

    int addGold = 0;
    std::string discount;
    // The product's name at the store.
    std::string prop;
    std::string cost;
    // How many of each booster a pack holds.
    int item = 0;
};

struct mb_data_sound_list : Ostrel::MBDefineInt<mb_data_sound_list> {
    static constexpr std::string_view CLASS_NAME = "mb_data_sound_list";

    // Below the "Sounds/" folder.
    std::string path;
};

struct mb_data_sound_random : Ostrel::MBDefineInt<mb_data_sound_random> {
    static constexpr std::string_view CLASS_NAME = "mb_data_sound_random";

    // Pairs of a weight and a sound id.
    std::vector<int> sounds;
};

// One constant, as text; GameDefine reads it.
struct mb_data_define : Ostrel::MBDefineInt<mb_data_define> {
    static constexpr std::string_view CLASS_NAME = "mb_data_define";

    std::string value;
};

// The id is the creature's bubble type.
struct mb_data_monster_list : Ostrel::MBDefineInt<mb_data_monster_list> {
    static constexpr std::string_view CLASS_NAME = "mb_data_monster_list";

    std::string name;
    int health = 0;
    // Turns between two casts, and between two moves.
    int CastRound = 0;
    int JumpRound = 0;
    // The bubbles that a worm lays, the hands of a tree demon, the shields of a snake.
    int CoverCount = 0;
};
