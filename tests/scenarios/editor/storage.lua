-- options: --edit
-- The clipboard, and all that keeps a designer from losing work.
local check = Drive.import("check")
local editor = Drive.import("editor")
local nav = Import("ui.nav")

editor.await()
editor.click("Paste")
check.equal(BubbleCreator.IsModified(), false, "an empty clipboard pastes nothing")

editor.click("Toolbar/New")
local source = #editor.levels()
editor.draw("Random", 0, 0)
editor.draw("Pink", 1, 0)
editor.click("Toolbar/Save")
editor.click("Sidebar/Copy")

BubbleCreator.LoadLevelDraw(source + 50)
check.equal(#editor.levels(), source + 1, "a number that names no level appends one")
editor.click("Paste")
editor.draw("Blue", 2, 0)
check.equal(editor.describe(editor.save().bubbles), "0,0:0/99 1,0:0/4 2,0:0/2")
check.equal(editor.describe(editor.levels()[source].bubbles), "0,0:0/99 1,0:0/4")

editor.click("CopyRandom")
editor.click("Paste")
local dealt = editor.describe(editor.save().bubbles)
check.equal(dealt:match("^0,0:0/[0-6] (.*)"), "1,0:0/4 2,0:0/2", dealt)
local saved = editor.fileText()

-- Keys that are typed into an input are no brush keys, and a click on a popup draws nothing under it.
editor.click("RemainInput")
editor.hit("b")
check.equal(editor.label("Brush/Name"), "Bubble")
local moves = editor.label("RemainInput/Label")
editor.fill("RemainInput", "4x")
for _, button in ipairs({"Save", "Play"}) do
    editor.click("Toolbar/" .. button)
    check.contains(editor.label("Window/Message"), "4x")
    editor.answer("Accept")
end
check.equal(editor.fileText(), saved)
editor.fill("RemainInput", moves)
check.equal(BubbleCreator.IsModified(), false)
check.raises("[SafeCall]", BubbleCreator.SaveLevel, source + 2)

-- Unsaved edits are given up only when the designer says so.
editor.draw("Red", 3, 0)
local title = editor.label("Toolbar/Level")
editor.click("Toolbar/Previous")
editor.answer("Head/Close")
check.equal({editor.label("Toolbar/Level"), BubbleCreator.IsModified()}, {title, true})

local folder = editor.FILE:match("(.*)/")
assert(os.rename(folder, folder .. "-away"))
editor.click("Toolbar/Save")
check.contains(editor.label("Window/Message"), editor.FILE, "the message names the whole path")
editor.answer("Accept")
assert(os.rename(folder .. "-away", folder))
check.equal(editor.fileText(), saved)

editor.click("Toolbar/Previous")
editor.answer("Pair/Other")
check.equal(editor.label("Toolbar/Level"), ("Level %d / %d"):format(source, source + 1))

-- Escape leaves for the map, and asks first about unsaved edits, which it may also save.
editor.draw("Green", 4, 0)
editor.hit("Escape")
check.equal(editor.label("Window/Head/Title"), "Unsaved edits")
editor.answer("Pair/Accept")
check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
check.contains(editor.describe(editor.levels()[source].bubbles), "4,0:0/1")
check.equal(editor.levels()[source + 1], cjson.decode(saved).target[source + 1], "the edit whose save failed is gone")
nav.GoTo("editor", {level = source})
editor.await()

-- A pasted level is tested under the number of the level that it replaced.
editor.click("Paste")
Drive.events()
BubbleCreator.PlayGame()
check.equal(Drive.await("ZANDROVE_CREATELEVEL_TEST"), source)

