// What the sound player needs of the data tables. It is provided as Service<SoundTable>; until then every id
// is unknown.
#pragma once

#include <optional>
#include <string>
#include <vector>

class SoundTable {
public:
    virtual ~SoundTable() = default;

    // The file of a sound, below "Sounds/"; nothing for an unknown id.
    virtual std::optional<std::string> FindSoundPath(int id) const = 0;
    // Pairs of weight and sound id, flat; nothing for an unknown id.
    virtual std::optional<std::vector<int>> FindRandomSounds(int id) const = 0;
};
