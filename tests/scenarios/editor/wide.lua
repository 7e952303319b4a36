-- options: --edit --size 1280x720
-- On a wide screen the editor's board is the column that it is on a portrait one: its cells take the same share of the
-- screen's height, so as many rows are in view, and the whole width of the board lies left of the sidebar.
local editor = Drive.import("editor")

editor.await()
local height = Quorril.CONST.ScreenHeight
-- A cell of the portrait editor is 54 pixels of 1280.
local left, _, right = Drive.screenBox(Drive.find("EmptyBoard"))
assert((right - left) / height <= 0.045, ("a cell is %.0f pixels of %d"):format(right - left, height))
local boardLeft, _, boardRight = Drive.screenBox(Drive.find("Field/Area"))
local sidebarLeft = Drive.screenBox(Drive.find("Controls/Sidebar"))
assert(boardLeft >= 0 and boardRight <= sidebarLeft, ("the board lies at %.0f to %.0f"):format(boardLeft, boardRight))
