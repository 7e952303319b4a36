// The game's constants, taken from the `define` table.
#pragma once

#include <string_view>
#include <vector>

class GameDefine {
public:
    // Rows that their readers ask for with GetInt each time.
    static constexpr int MOVES_LEFT_WARNING = 521;
    static constexpr int MOST_SILVER_KEYS = 522;

    // Fills the values below; the table load calls it at its end. They are zero until then.
    static void OnGameStart();

    // 0 without such a row, or when its value is no integer.
    static int GetInt(int id);
    // Empty without such a row.
    static std::vector<float> GetFloatArray(int id);
    // One number for each piece between '*' signs, 0 for a piece that is none.
    static std::vector<float> ParseFloatArray(std::string_view text);

    static inline std::vector<float> clickSize;
    static inline int goldinit = 0;
    static inline int golddaily = 0;
    static inline int goldads = 0;
    static inline int tapOffset = 0;
    static inline int dragforce = 0;
    static inline int luckySpin = 0;
    // Milliseconds between two radish rewards.
    static inline int radishSpin = 0;
    // The life that one hit takes from a creature.
    static inline int attackSpin = 0;
};
