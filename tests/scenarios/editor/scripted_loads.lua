-- options: --edit
-- A level that a script opens becomes the editor's level whole: the title, the inputs and what Save writes.
local check = Drive.import("check")
local editor = Drive.import("editor")
local nav = Import("ui.nav")

local package = {}
for number = 1, 5 do
    local cells = {}
    for x = 0, number do
        cells[#cells + 1] = {x = x, y = 0, c = number, t = 0}
    end
    package[number] = {bubbles = cells, boardCondition = {starScore = {number * 100}, moveCount = number * 10}}
end
Quorril.SaveDataText(editor.FILE, cjson.encode({target = package}), true)
nav.GoTo("editor", {level = 1})
editor.await()

BubbleCreator.LoadLevelDraw(5)
Drive.frames(1)
check.equal({editor.label("Toolbar/Level"), editor.label("RemainInput/Label"), editor.label("StarInput-1/Label")},
            {"Level 5 / 5", "50", "500"})
editor.fill("RemainInput", "55")
editor.click("Toolbar/Save")
check.equal(editor.label("Palette/Status"), "Level 5 is saved.")
local levels = editor.levels()
check.equal({#levels[1].bubbles, levels[1].boardCondition.moveCount}, {2, 10})
check.equal({#levels[5].bubbles, levels[5].boardCondition.moveCount}, {6, 55})

editor.click("Toolbar/Previous")
check.equal(editor.label("Toolbar/Level"), "Level 4 / 5")
