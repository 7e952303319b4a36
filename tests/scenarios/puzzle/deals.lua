-- What the board deals follows the seed and the shots alone. Shakes, sounds, a resized window and the time that the
-- skins spend blinking between shots change how the game looks and sounds, never the colours that come next.
local check = Drive.import("check")
local levels = Drive.import("levels")

local LEVEL = {
    "R R G G B B R R G G",
    " G B cloud R R G copy B B",
    "B spike R G B B R G R B",
    " R G B copy R G spike R G",
}
local ANGLES = {90, 70, 110, 80, 100, 60, 120, 85, 95, 75}

local function describe(board)
    local cells = {}
    for _, widget in ipairs(board) do
        cells[#cells + 1] = ("%d,%d %s %d/%d"):format(widget.x, widget.y, widget.layer, widget.t, widget.c)
    end
    table.sort(cells)
    return table.concat(cells, " ")
end

-- The colours dealt before each shot, and the board at the end.
local function play(between)
    Drive.seed(5)
    levels.play(LEVEL, {moves = 30})
    local dealt = {}
    for shot, degrees in ipairs(ANGLES) do
        local puzzle = Drive.puzzle()
        dealt[#dealt + 1] = puzzle.current.c .. "/" .. puzzle.next.c
        between(shot)
        Drive.shoot(degrees)
    end
    return table.concat(dealt, " "), describe(Drive.board())
end

local quietDeals, quietBoard = play(function() end)
local busyDeals, busyBoard = play(function(shot)
    Drive.find("Stand/Swap"):GO_ShakePosition(0.5, 10, 10)
    Quorril.Game_PlaySound("click")
    if shot % 3 == 0 then
        Drive.resize(1280, 720)
        Drive.frames(2)
        Drive.resize(720, 1280)
    end
    Drive.seconds(shot % 4 + 1)
end)
check.equal(busyDeals, quietDeals)
check.equal(busyBoard, quietBoard)
