-- options: --edit
-- What the editor makes of levels that it did not write.
local check = Drive.import("check")
local editor = Drive.import("editor")

editor.await()
Quorril.SaveDataText(editor.FILE, [[{"target": [
    {"key": "old", "isSpinner": true, "rubberDuckCount": 2,
     "bubbles": [{"x": 1, "y": 99}, {"x": 10, "y": 0}, {"x": 0, "y": 100}, {"x": 0, "y": -1}, {"c": 99}],
     "creators": [{"x": 0, "y": 0, "t": 16}, {"x": 2, "y": 0, "t": 9}],
     "boardCondition": {"color": [5], "startColor": [5, 6], "starScore": [10, 20], "moveCount": 7}},
    {"rubberDuckCount": 2, "bubbles": [{"x": 9, "y": 1}, {"x": 9, "y": 3, "c": 2}],
     "boardCondition": {"startColor": [6, 6, 6, 6, 6, 6], "starScore": [1, 2, 3, 4]}}]}]], true)
BubbleGlobal.LoadPackage("NOVICE")

BubbleCreator.LoadLevelDraw(1)
Drive.frames(2)
check.equal(editor.label("Window/Message"),
            "Level 1 has 101 rows. The editor shows the lowest 100, and saves the others as they are.")
editor.answer("Accept")
BubbleCreator.CopyRandomLevel()
BubbleCreator.PasteLevel()
local level = editor.save()
check.equal(editor.describe(level.bubbles), "0,0:0/5 2,0:9/0 1,99:0/0 0,100:0/0")
check.equal(editor.describe(level.covers), "0,0:16/0")
check.equal({level.key, level.isSpinner, level.rubberDuckCount}, {"", true, 0})
check.equal(level.boardCondition, {color = {5}, startColor = {5, 6, 2, 3, 4}, starScore = {10, 20, 0}, moveCount = 7})

editor.click("Toolbar/Next")
level = editor.save()
check.equal({level.isSpinner, level.rubberDuckCount}, {false, 2})
check.equal(level.boardCondition,
            {color = {0, 1, 2, 3, 4, 5, 6}, startColor = {6, 6, 6, 6, 6}, starScore = {1, 2, 3}, moveCount = 40})

-- Removing rows also reaches what lies past the end of a short row.
editor.cell(0, 0, editor.RIGHT, "x")
check.equal(editor.describe(editor.save().bubbles), "9,1:0/2")

-- A file that cannot be read is reported, and never saved over.
Drive.expectError("novice_package.json cannot be played, so the installed levels are")
Quorril.SaveDataText(editor.FILE, "{broken", true)
Import("ui.nav").GoTo("editor")
Drive.waitFor(function() return Drive.find("MessagePopup") end, "the message")
editor.answer("Accept")
editor.click("ClickGreen")
editor.click("Toolbar/New")
check.raises("[SafeCall]", BubbleCreator.SaveLevel, 1)
check.equal(editor.fileText(), "{broken")
