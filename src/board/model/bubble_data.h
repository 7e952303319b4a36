// Levels and their packages, as docs/formats.md describes them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BubbleData {

struct Bubble {
    int x = 0;
    // In a level it counts up from the lowest row; on the board, down from the top.
    int y = 0;
    // A BubbleColor, or the shape of an ice cube or wood block.
    int c = 0;
    // A BubbleType.
    int t = 0;

    bool operator==(const Bubble&) const = default;
};

// A record that a widget shares with whoever bound it.
using BubblePtr = std::shared_ptr<Bubble>;

inline BubblePtr Share(Bubble bubble) {
    return std::make_shared<Bubble>(bubble);
}

struct BoardCondition {
    std::vector<int> color;
    // The first bubbles of the shooter.
    std::vector<int> startColor;
    std::vector<int> starScore;
    int moveCount = 40;

    bool operator==(const BoardCondition&) const = default;
};

struct LEVEL {
    std::string key;
    // The position in the package, from 0.
    int num = 0;
    // Emptying the board does not clear the level.
    bool isSpinner = false;
    // The gatekeepers to collect; the puzzle counts them anew.
    int rubberDuckCount = 0;
    std::vector<Bubble> bubbles;
    std::vector<Bubble> covers;
    std::vector<Bubble> creators;
    BoardCondition boardCondition;

    bool operator==(const LEVEL&) const = default;
};

using LevelPtr = std::shared_ptr<LEVEL>;
using Levels = std::vector<LevelPtr>;

struct PACKAGE {
    Levels levels;

    int GetCount() const { return static_cast<int>(levels.size()); }
    bool IsValidLevel(int index) const { return index >= 0 && index < GetCount(); }
};

// Why no level can be played with these values, which a file can hold, and the editor's inputs too; nothing when it
// can be played.
std::optional<std::string> FaultOf(const LEVEL& level);

class Json {
public:
    // Throws on broken JSON and on a value of the wrong kind, naming the level. Unless the levels are only to be
    // mended, it throws for a level that has a fault, too.
    static Levels Deserialize(std::string_view newJson, bool mustPlay = true);
    // Indented, with the levels numbered by their position.
    static std::string Serialize(const Levels& levels);
};

}  // namespace BubbleData
