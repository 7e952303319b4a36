/*
 * Checks that the functions from LuaRegistrations each add their own name to the scripts' globals,
 * at their own place in the order. A normal start has already run them, so the test first removes
 * the names and then calls the functions again one at a time. After each call it looks up the
 * whole list, not just the newest name, so that one which appears too early is caught as well as
 * one which is missing.
 */
#include <gtest/gtest.h>

#include "launcher/game_test.h"
#include "launcher/lua_registrations.h"

namespace {

class Registrations : public GameTest {};

// Whether a dotted name leads to something.
constexpr std::string_view HAS = R"(
    local function has(path)
        local found = _G
        for part in path:gmatch('[^.]+') do
            if type(found) ~= 'table' then return false end
            found = found[part]
        end
        return found ~= nil
    end)";

TEST_F(Registrations, EachAddsItsNamesInTheFixedOrder) {
    Launch().RunToFirstScreen();
    // What each registration gives the scripts, in the order in which they must come.
    const std::vector<std::string> names = {"Wogui",
                                            "Kestrix.GameObject",
                                            "HTTPRequest",
                                            "Quorril.CONST",
                                            "Quorril.AdMobInstall",
                                            "string.splitn",
                                            "Quorril.MB",
                                            "LuaCSFrame",
                                            "FontString",
                                            "Slider",
                                            "TextureGraphic",
                                            "InputField",
                                            "Button",
                                            "DragDropItem",
                                            "CheckButton",
                                            "ScrollSurface",
                                            "ScrollView",
                                            "ScrollObjects",
                                            "ScrollEndless",
                                            "VexilLazyTexture",
                                            "VexilHttpTexture",
                                            "VexilPopup",
                                            "BubbleCreator",
                                            "BubbleGlobal",
                                            "BubblePuzzle",
                                            "BlockFlowing",
                                            "BubbleLINE",
                                            "ParvoStore",
                                            "RABBIT",
                                            "LuckySpinPopup",
                                            "Launch"};
    // Clearing Kestrix and Quorril takes the dotted names below them along. From string only
    // splitn goes, because the rest of that table is Lua's own.
    std::string forget = "Kestrix, Quorril, string.splitn = nil, nil, nil ";
    for (const std::string& name : names) {
        // Names without a dot are globals and are cleared one by one, as in "Slider = nil ".
        if (name.find('.') == std::string::npos) forget += name + " = nil ";
    }
    RunLua(forget);

    const auto registrations = LuaRegistrations({});
    // Stops the test here on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(registrations.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        registrations[i]();
        // Builds one chunk that returns a truth value for every name. While Quorril is still nil,
        // has('Quorril.MB') gives false rather than an error, since it tests for a table before
        // each step down.
        std::string present(HAS), expected;
        for (std::size_t j = 0; j < names.size(); ++j) {
            present += (j ? ", has '" : " return has '") + names[j] + "'";
            expected += j ? ", " : "";
            // After the second registration, with i = 1, the text begins "true, true, false".
            expected += j <= i ? "true" : "false";
        }
        EXPECT_EQ(RunLua(present), expected) << "after " << names[i];
    }
}

}  // namespace
