-- options: --edit
-- The editor shows and edits the lowest 100 rows of a level, and saves the rows above them as they were read.
local check = Drive.import("check")
local editor = Drive.import("editor")
local nav = Import("ui.nav")

local tall = {bubbles = {}, covers = {{x = 3, y = 120, c = 0, t = 16}}, creators = {{x = 4, y = 149, c = 0, t = 26}},
              boardCondition = {moveCount = 30}}
for y = 0, 149 do
    for x = 0, 9 - y % 2 do
        tall.bubbles[#tall.bubbles + 1] = {x = x, y = y, c = (x + y) % 7, t = 0}
    end
end
local high = {bubbles = {{x = 2, y = 9999, c = 1, t = 0}}}
Quorril.SaveDataText(editor.FILE, cjson.encode({target = {tall, high}}), true)
nav.GoTo("editor", {level = 1})
editor.await()
check.equal(editor.label("Window/Message"),
            "Level 1 has 150 rows. The editor shows the lowest 100, and saves the others as they are.")
editor.answer("Accept")

editor.fill("RemainInput", "31")
local saved = editor.save()
check.equal({#saved.bubbles, saved.covers, saved.creators, saved.boardCondition.moveCount},
            {1425, tall.covers, tall.creators, 31})
check.equal(saved.bubbles, tall.bubbles)

-- Opening the level again for its inputs tells nothing new; opening another does.
editor.click("Toolbar/New")
check.equal(Drive.find("MessagePopup"), nil)
BubbleCreator.LoadLevelDraw(2)
Drive.frames(2)
check.contains(editor.label("Window/Message"), "Level 2 has 10000 rows.")
editor.answer("Accept")
editor.draw("Red", 0, 0)
check.equal(editor.describe(editor.save().bubbles), "0,0:0/0 2,9999:0/1")
