-- options: --edit
-- What the editor asks before edits could be lost: when the window is closed, and when another program has written
-- the package's file since the editor read it.
local check = Drive.import("check")
local editor = Drive.import("editor")
local levels = Import("game.levels")
local nav = Import("ui.nav")

local function write(text)
    assert(Quorril.SaveDataText(editor.FILE, text, true))
end

local function asked()
    Drive.seconds(1)
    return nav.HasPopup() and editor.label("Window/Head/Title")
end

editor.await()
editor.click("Toolbar/New")
local count = #editor.levels()
check.equal(asked(), false, "a file that the editor wrote is no change")

-- A close with unsaved edits asks as the arrows do; Escape and the close button stay.
editor.draw("Red", 0, 0)
for _, stay in ipairs({"Escape", "Head/Close"}) do
    Drive.closeWindow()
    check.equal(asked(), "Unsaved edits", stay)
    if stay == "Escape" then
        editor.hit("Escape")
    else
        editor.click("MessagePopup/Window/" .. stay)
    end
    check.equal({asked(), Drive.quitting(), BubbleCreator.IsModified()}, {false, false, true}, stay)
end

-- Another program adds a level: Save asks, and reading the file again keeps that level and gives up the edit.
local ours = editor.fileText()
write((ours:gsub("%]%s*}%s*$", [[, {"bubbles": [{"x": 4, "y": 0, "c": 3}]}]}]])))
editor.click("Toolbar/Save")
check.equal(asked(), "Changed elsewhere")
check.contains(editor.label("Window/Message"), "novice_package.json")
editor.answer("Pair/Other")
check.equal({#editor.levels(), BubbleCreator.IsModified(), editor.label("Toolbar/Level")},
            {count + 1, false, ("Level %d / %d"):format(count, count + 1)})

-- A file that cannot be read, read again, keeps the editor's levels and the edit, to be written over it.
editor.draw("Blue", 1, 0)
write('{"target": [{"boardCondition": ')
editor.click("Toolbar/Save")
check.equal(asked(), "Changed elsewhere")
editor.answer("Pair/Other")
check.equal(asked(), "Not loaded")
check.contains(editor.label("Window/Message"), "parse error")
editor.answer("Accept")
check.equal({levels.Count(), BubbleCreator.IsModified(), editor.label("Toolbar/Level")},
            {count + 1, true, ("Level %d / %d"):format(count, count + 1)})

-- An older file put back is asked about too; the close of the question writes nothing, and so does Play.
write(ours)
for _, button in ipairs({"Save", "Play"}) do
    editor.click("Toolbar/" .. button)
    check.equal(asked(), "Changed elsewhere", button)
    editor.answer("Head/Close")
    check.equal(editor.fileText(), ours, button)
end
editor.click("Toolbar/Save")
check.equal(asked(), "Changed elsewhere")
editor.answer("Pair/Accept")
check.equal(#editor.levels(), count + 1)
check.equal(editor.describe(editor.levels()[count].bubbles), "1,0:0/2")
check.equal(editor.describe(editor.levels()[count + 1].bubbles), "4,0:0/3", "the other program's level stays")
editor.click("Toolbar/Save")
check.equal(asked(), false, "the editor's own write is no change")

-- A file removed behind the editor is written again.
os.remove(editor.FILE)
editor.draw("Green", 2, 0)
editor.click("Toolbar/Save")
check.equal(asked(), false)
check.equal(#editor.levels(), count + 1)

-- The next close saves the edits when asked to, and quits.
editor.draw("Pink", 3, 0)
Drive.closeWindow()
check.equal(asked(), "Unsaved edits")
editor.answer("Pair/Accept")
Drive.waitFor(Drive.quitting, "the quit after Save", 0.1)
check.equal(editor.describe(editor.levels()[count].bubbles), "1,0:0/2 2,0:0/1 3,0:0/4")
