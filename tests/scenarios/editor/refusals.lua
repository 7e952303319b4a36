-- options: --edit
-- The editor writes no level that the game would refuse, and opens a package with such a level to mend it.
local check = Drive.import("check")
local editor = Drive.import("editor")
local levels = Import("game.levels")
local nav = Import("ui.nav")

local function level(moves, x)
    local condition = {color = {0, 1, 2}, startColor = {0, 1, 2, 3, 4}, starScore = {x, 2, 3}, moveCount = moves}
    return {bubbles = {{x = x, y = 0, c = x, t = 0}}, boardCondition = condition}
end
local package = {level(10, 0), level(20, 1), level(30, 2)}

-- Opens the editor on the package, at that level.
local function open(number)
    Quorril.SaveDataText(editor.FILE, cjson.encode({target = package}), true)
    nav.GoTo("editor", {level = number})
    editor.await()
end

-- The level's cells and conditions, as the file has them.
local function stored()
    local found = {}
    for number, saved in ipairs(editor.levels()) do
        found[number] = {bubbles = saved.bubbles, boardCondition = saved.boardCondition}
    end
    return found
end

local function playsNothing()
    for _, event in ipairs(Drive.events()) do
        check.equal(event[1] == "ZANDROVE_CREATELEVEL_TEST", false, "nothing is played")
    end
end

editor.await()
local installed = levels.Count()
open(1)

-- A count that the game cannot play is refused at Save and at Play, naming the level and the field.
local text = editor.fileText()
for _, case in ipairs({{"RemainInput", "-5", '"moveCount" is -5, and must not be negative'},
                       {"StarInput-2", "-7", '"starScore" holds -7, and must not be negative'}}) do
    local input, value, complaint = unpack(case)
    local before = editor.label(input .. "/Label")
    editor.fill(input, value)
    for _, button in ipairs({"Save", "Play"}) do
        Drive.events()
        editor.click("Toolbar/" .. button)
        check.equal({editor.label("Window/Head/Title"), editor.label("Window/Message")},
                    {"Not saved", "Level 1 cannot be played: " .. complaint}, input .. " " .. button)
        editor.answer("Accept")
        check.equal(editor.fileText(), text, "nothing is written")
        playsNothing()
    end
    editor.fill(input, before)
end

-- The refusal comes before the question about a file that another program has written: nothing would be written.
local behind = (text:gsub("%]%s*}%s*$", ', {"bubbles": []}]}'))
assert(Quorril.SaveDataText(editor.FILE, behind, true))
local moves = editor.label("RemainInput/Label")
editor.fill("RemainInput", "-5")
for _, button in ipairs({"Save", "Play"}) do
    editor.click("Toolbar/" .. button)
    check.equal(editor.label("Window/Head/Title"), "Not saved", button .. " over a changed file")
    editor.answer("Accept")
    check.equal({nav.HasPopup(), editor.fileText()}, {false, behind}, button .. " over a changed file")
end
editor.fill("RemainInput", moves)
assert(Quorril.SaveDataText(editor.FILE, text, true))
check.equal(BubbleCreator.IsModified(), false)

-- Where the file has a level that cannot be played, the game plays the installed levels, and the editor the file's.
package[2].boardCondition.moveCount = -5
Drive.expectError("novice_package.json cannot be played, so the installed levels are: level package: level 2, " ..
                  '"moveCount" is -5, and must not be negative')
open(2)
check.equal({editor.label("Window/Head/Title"), editor.label("Window/Message")},
            {"Cannot be played",
             'Level 2 cannot be played: "moveCount" is -5, and must not be negative. Mend it here, and save it.'})
editor.answer("Accept")
check.equal({editor.label("Toolbar/Level"), editor.label("RemainInput/Label")}, {"Level 2 / 3", "-5"})

-- Play names the level that keeps the package from the game, from that level and from any other.
text = editor.fileText()
local complaint = 'Level 2 cannot be played: "moveCount" is -5, and must not be negative'
for _, other in ipairs({false, true}) do
    if other then
        editor.click("Toolbar/Next")
        check.equal(editor.label("Toolbar/Level"), "Level 3 / 3")
    end
    Drive.events()
    editor.click("Toolbar/Play")
    check.equal({editor.label("Window/Head/Title"), editor.label("Window/Message")},
                {"Not played", complaint .. (other and "; until it can, the game plays the installed levels in " ..
                                                       "place of this package" or "")})
    editor.answer("Accept")
    playsNothing()
end
check.equal(editor.fileText(), text)

-- Leaving the editor gives the game its installed levels again.
editor.hit("Escape")
check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
check.equal(levels.Count(), installed)

-- Mended in the editor, the level is saved with the others whole, and the game plays the file again.
open(2)
editor.answer("Accept")
editor.fill("RemainInput", "5")
editor.click("Toolbar/Save")
check.equal(editor.label("Palette/Status"), "Level 2 is saved.")
package[2].boardCondition.moveCount = 5
check.equal(stored(), package)
BubbleGlobal.LoadPackage("NOVICE")
check.equal(levels.Count(), 3)
