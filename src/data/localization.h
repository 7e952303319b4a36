// The active language zone ("en_us", "zh_cn") and what depends on it: interface texts, text files for
// scripts, and the zone's own versions of assets.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene.h"

class MBLocalization : public Component {
public:
    struct TextInfo {
        std::string name;
        // Absent when the key's line has no second cell.
        std::optional<std::string> text;
    };

    // The base language, under every other zone's texts.
    static constexpr std::string_view defl10nName = "en_us";

    // Creates the component, once, and chooses the zone.
    static void Init();
    // Switches to another zone. Tables that scripts have already loaded stay as they are.
    void RetryLoad(std::string zone);
    const std::string& zoneName() const { return mZoneName; }

    // The name of the zone's own version of an asset, or the name itself.
    static std::string MakeLangAssetUri(std::string_view uri);

    // The text of an id "file.key", or the id itself when there is no such key. Absent for an empty id, for a
    // key without a text, and before Init.
    static std::optional<std::string> Find(std::string_view id);
    // The same in texts from LoadTexts. The key begins after the id's first dot, or at the given position.
    static std::optional<std::string> Find(std::span<const TextInfo> texts, std::string_view id);
    static std::optional<std::string> Find(std::span<const TextInfo> texts, std::string_view id, std::size_t textIndex);
    // Parses two texts of keys and texts, the second overriding the first.
    static std::vector<TextInfo> LoadTexts(std::string_view text1, std::string_view text2);

    // Pushes a table of key to text on the main Lua state, from the zone's file or else from the base
    // language's. False, with the table left empty, when neither has the file.
    static bool LoadLuaTextFile(std::string_view name);

    // Empty before Init.
    static inline Ref<MBLocalization> instance;

private:
    void SetZone(std::string zone);
    void LoadFileMapping(const std::string& dir);
    const std::vector<TextInfo>& TextFile(std::string_view name);
    std::vector<TextInfo> LoadGUITextFile(std::string_view name) const;

    std::string mZoneName;
    // Asset key in lower case to asset name.
    std::unordered_map<std::string, std::string> mbFiles;
    // The interface text files asked for so far; a missing one has no texts.
    std::map<std::string, std::vector<TextInfo>, std::less<>> resTextFiles;
};
