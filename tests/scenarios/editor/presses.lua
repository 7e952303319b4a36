-- options: --edit
-- A press that closes the level of a trial stays with it: the board that comes back takes no bubble from it, and
-- the brush is the one chosen before the trial. So do the clicks that follow it while the editor loads and fades in.
local check = Drive.import("check")
local editor = Drive.import("editor")

local function leaveTrial()
    editor.click("Toolbar/Play")
    Drive.await("ZANDROVE_PUZZLE_READY")
    Drive.seconds(1)
    editor.click("Hud/Purse/Pause")
    Drive.seconds(1)
    local x, y = Drive.screenPoint(Drive.find("PausePopup/Window/Leave"))
    editor.click("PausePopup/Window/Leave")
    return x, y
end

local function chosen(brush)
    local mark = Drive.find("Click" .. brush .. "/Chosen")
    return mark ~= nil and Drive.shown(mark)
end

editor.await()
for _ = 1, 3 do
    editor.click("Toolbar/Next")
end
editor.click("ClickBlue")
check.equal({chosen("Blue"), chosen("Red")}, {true, false})

-- Leave in the pause menu of a trial, pressed again while the editor comes up and held a while.
local x, y = leaveTrial()
Drive.frames(20)
Drive.mouse(x, y)
Drive.mouseButton(editor.LEFT, true)
editor.await()
Drive.mouseButton(editor.LEFT, false)
Drive.frames(2)
check.equal({BubbleCreator.IsModified(), chosen("Blue"), chosen("Red")}, {false, true, false})

-- Leave clicked again and again: while the next scene loads, once the editor is built under the black cover, and while
-- it is still dim. Each click draws nothing.
local saved = editor.save()
x, y = leaveTrial()
local left = Drive.clock()
for _, moment in ipairs({0.3, 0.9, 1.5}) do
    Drive.seconds(left + moment - Drive.clock())
    Drive.mouse(x, y)
    Drive.mouseButton(editor.LEFT, true)
    Drive.frames(3)
    Drive.mouseButton(editor.LEFT, false)
end
editor.await()
check.equal(BubbleCreator.IsModified(), false)
check.equal(editor.save(), saved)
