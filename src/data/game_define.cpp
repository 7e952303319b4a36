/*
 * Reads constants from the `define` rows by number: OnGameStart copies a fixed set into static
 * fields, while GetInt and GetFloatArray look a row up at each call. A missing row yields zero or
 * an empty list, so callers get no error to handle.
 */
#include "data/game_define.h"

#include <cstdint>

#include "data/text/parser.h"
#include "data/typed_rows.h"
#include "foundation/text/strings.h"

namespace {

enum DefineId {
    CLICK_SIZE = 501,
    GOLD_INIT = 502,
    GOLD_DAILY = 503,
    GOLD_ADS = 504,
    TAP_OFFSET = 505,
    DRAG_FORCE = 506,
    LUCKY_SPIN = 528,
    RADISH_SECONDS = 529,
    ATTACK = 530,
};

}  // namespace

void GameDefine::OnGameStart() {
    clickSize = GetFloatArray(CLICK_SIZE);
    goldinit = GetInt(GOLD_INIT);
    golddaily = GetInt(GOLD_DAILY);
    goldads = GetInt(GOLD_ADS);
    tapOffset = GetInt(TAP_OFFSET);
    dragforce = GetInt(DRAG_FORCE);
    luckySpin = GetInt(LUCKY_SPIN);
    // The product is formed unsigned, where overflow wraps instead of being undefined. A value of
    // 90 becomes 90000.
    radishSpin = static_cast<int>(static_cast<std::uint32_t>(GetInt(RADISH_SECONDS)) * 1000);
    attackSpin = GetInt(ATTACK);
}

int GameDefine::GetInt(int id) {
    const auto* row = mb_data_define::Find(id);
    return row ? TryParseInt(row->value).value_or(0) : 0;
}

std::vector<float> GameDefine::GetFloatArray(int id) {
    const auto* row = mb_data_define::Find(id);
    return row ? ParseFloatArray(row->value) : std::vector<float>();
}

std::vector<float> GameDefine::ParseFloatArray(std::string_view text) {
    std::vector<float> values;
    // A bad piece keeps its place: "3*x*2" gives 3, 0, 2.
    Ostrel::Excel::ForEachPiece(text, '*',
                                [&](std::string_view piece) { values.push_back(TryParseFloat(piece).value_or(0)); });
    return values;
}
