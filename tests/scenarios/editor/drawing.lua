-- options: --edit
-- A level is drawn, saved, loaded again and played.
local check = Drive.import("check")
local editor = Drive.import("editor")

editor.await()
editor.click("Toolbar/New")
local number = #editor.levels()

editor.draw("Red", 0, 0, 1, 0, 2, 0)
editor.draw("Green", 1, 0, 3, 0, 9, 1)
editor.draw("Blue", 1, 0)
editor.draw("Random", 0, 0, 4, 0)
editor.draw("Bomb", 0, 0, 5, 0)
editor.draw("Leaves", 0, 0, 5, 0, 6, 0)
editor.draw("Rope", 2, 0)
editor.draw("Bee", 3, 0, 6, 0)
editor.cell(2, 0, editor.RIGHT)
editor.click("ClickIceCube")
for _ = 1, 3 do
    editor.hit("v")
end
editor.cell(2, 2)
editor.draw("BossCat", 7, 2)
editor.draw("Rope", 2, 2, 7, 2)
local level = editor.save()
check.equal(editor.describe(level.bubbles), "0,0:0/0 1,0:0/20 2,0:0/0 3,0:0/1 4,0:0/99 5,0:33/0 2,2:1/3 7,2:2000/0")
check.equal(editor.describe(level.covers), "0,0:19/0 2,0:16/0")
check.equal(editor.describe(level.creators), "3,0:26/0")

-- The button is held for several frames, and moves the rows once.
editor.cell(0, 0, editor.LEFT, "x")
editor.cell(0, 3, editor.LEFT, "x")
editor.cell(0, 0, editor.RIGHT, "x")
editor.click("ClickRed")
editor.cell(2, 0, editor.RIGHT)
editor.fill("RemainInput", "17")
editor.fill("StarInput-2", "2500")
editor.click("ClickColor-5")
for _ = 1, 3 do
    editor.hit("t")
end
level = editor.save()
check.equal(editor.describe(level.bubbles), "0,0:0/0 1,0:0/20 3,0:0/1 4,0:0/99 5,0:33/0 2,4:1/3 7,4:2000/0")
check.equal(editor.describe(level.covers), "0,0:19/0", "a cover without a bubble is dropped")
check.equal(editor.describe(level.creators), "3,0:26/0")
check.equal({level.key, level.num, level.isSpinner, level.rubberDuckCount}, {"", number - 1, false, 0})
local condition = level.boardCondition
check.equal({condition.moveCount, condition.starScore[2], condition.startColor, condition.color},
            {17, 2500, {0, 1, 2, 3, 0}, {0, 1, 2, 3, 4, 5, 6}})

local saved, members = editor.fileText(), {}
for name in saved:match('.*("key".*)'):gmatch('"(%a+)"%s*:') do
    members[#members + 1] = name
end
check.equal(table.concat(members, " "), "key num isSpinner rubberDuckCount bubbles " .. ("x y c t "):rep(7) ..
            "covers x y c t creators x y c t boardCondition color startColor starScore moveCount")

-- The test reads the file anew, and so does the editor afterwards.
editor.click("Toolbar/Play")
check.equal(Drive.await("ZANDROVE_CREATELEVEL_TEST"), number)
Drive.await("ZANDROVE_PUZZLE_READY")
Drive.seconds(2)
check.equal(Drive.puzzle().moves, 17)
editor.hit("Escape")
Drive.seconds(1)
editor.click("Window/Leave")
editor.await()
editor.click("Toolbar/Save")
check.equal(editor.label("Palette/Status"), ("Level %d is saved."):format(number))
check.equal(editor.fileText(), saved)

-- Play saves the edits first, and the level's end leads back.
editor.fill("RemainInput", "1")
editor.click("Toolbar/Play")
Drive.await("ZANDROVE_PUZZLE_READY")
Drive.shoot(90, false)
editor.await()
check.equal(editor.levels()[number].boardCondition.moveCount, 1)
