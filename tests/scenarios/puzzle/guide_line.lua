-- The dotted line ends where the shot settles, at every angle, also past walls and through gaps.
local check = Drive.import("check")
local levels = Drive.import("levels")

-- The one red keeps the red shots from ever making a group of three.
local BOARDS = {
    walls = {
        "O Y C O Y R O Y C O",
        " Y . . . . . . . C",
        "C . . . . . . . . Y",
        " O . . . . . . . O",
        "Y . . . . . . . . C",
        " O . . . . . . . .",
        "O . . . . . . . . .",
    },
    gaps = {
        "Y C Y C R C Y C Y C",
        " C . . Y . . C . Y",
        "O C . . Y . . C . .",
        " O . . C . . . . .",
        ". . . . Y . . . . .",
    },
    funnel = {
        "C Y O C R O C Y O C",
        " O Y . . . . Y O C",
        "Y C . . . . . . O Y",
        " Y . . . . . . C .",
        "O . . . . . . . Y .",
    },
}

local function cellOf(widget)
    return widget and widget.x .. "," .. widget.y or "nothing"
end

local function addedCell(before)
    local known = {}
    for _, widget in ipairs(before) do
        known[cellOf(widget)] = true
    end
    for _, widget in ipairs(Drive.board()) do
        if not known[cellOf(widget)] then
            return widget
        end
    end
end

-- The board slides into place after the shooter is ready.
local function waitForRest()
    local board, y = Drive.find("TopSticker"), nil
    Drive.waitFor(function()
        local wasY = y
        y = select(2, Drive.screenPoint(board))
        Drive.frames(1)
        return y == wasY
    end, "the board to rest")
end

local misses = {}
for name, picture in pairs(BOARDS) do
    for halves = 30, 330 do
        local degrees = halves / 2
        levels.play(picture, {shots = "R"})
        waitForRest()
        local x, y = Drive.aimPoint(degrees)
        Drive.press(x, y)
        Drive.frames(2)
        local predicted = cellOf(Drive.guideEnd())
        -- Off the board the aim is dropped, and the shot below fires it afresh.
        Drive.move(x, 1)
        Drive.frames(2)
        Drive.release()
        Drive.frames(1)
        local before = Drive.board()
        Drive.shoot(degrees)
        local settled = cellOf(addedCell(before))
        if predicted ~= settled then
            table.insert(misses, ("%s %.1f: line %s, shot %s"):format(name, degrees, predicted, settled))
        end
    end
end
check.equal(table.concat(misses, "; "), "")
