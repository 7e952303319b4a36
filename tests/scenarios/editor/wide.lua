-- options: --edit --size 1280x720
-- On a wide screen the editor's board is the column that it is on a portrait one: its cells take the same share of the
-- screen's height, so as many rows are in view, and the whole width of the board lies left of the sidebar.
local check = Drive.import("check")
local editor = Drive.import("editor")

editor.await()
local height = Quorril.CONST.ScreenHeight
-- A cell of the portrait editor is 54 pixels of 1280.
local left, _, right = Drive.screenBox(Drive.find("EmptyBoard"))
assert((right - left) / height <= 0.045, ("a cell is %.0f pixels of %d"):format(right - left, height))
local boardLeft, _, boardRight = Drive.screenBox(Drive.find("Field/Area"))
local sidebarLeft = Drive.screenBox(Drive.find("Controls/Sidebar"))
assert(boardLeft >= 0 and boardRight <= sidebarLeft, ("the board lies at %.0f to %.0f"):format(boardLeft, boardRight))

-- Turned to portrait, it lays its controls out as a portrait editor does: the sidebar stays whole on the screen, and
-- a click on a cell draws there.
Drive.resize(720, 1280)
Drive.frames(2)
local left2, _, right2 = Drive.screenBox(Drive.find("Controls/Sidebar"))
boardLeft, _, boardRight = Drive.screenBox(Drive.find("Field/Area"))
local where = ("the sidebar lies at %.0f to %.0f, the board at %.0f to %.0f"):format(
    left2, right2, boardLeft, boardRight)
assert(right2 <= 721 and left2 >= boardRight - 1, where)
editor.click("Toolbar/New")
editor.draw("Blue", 0, 0, 5, 2)
check.equal(editor.describe(editor.save().bubbles), "0,0:0/2 5,2:0/2")
