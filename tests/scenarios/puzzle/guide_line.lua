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

-- A hand moves the aim some pixels a frame, and the release undoes the last move: the line shows where that release
-- sends the shot.
local function release()
    local before = Drive.board()
    Drive.release()
    Drive.waitFor(function() return Drive.puzzle().shooter ~= "Stay" end, "the shot to be fired", 1)
    Drive.waitFor(function() return Drive.puzzle().resting end, "the turn to end")
    return cellOf(addedCell(before))
end

for _, name in ipairs({"walls", "gaps"}) do
    for degrees = 16, 164, 2 do
        levels.play(BOARDS[name], {shots = "R"})
        waitForRest()
        local x, y = Drive.aimPoint(degrees)
        Drive.press(x, y)
        Drive.frames(2)
        for step = 1, 3 do
            Drive.move(x + 8 * step, y)
            Drive.frames(1)
        end
        Drive.frames(2)
        local predicted = cellOf(Drive.guideEnd())
        local settled = release()
        if predicted ~= settled then
            table.insert(misses, ("%s %d by hand: line %s, shot %s"):format(name, degrees, predicted, settled))
        end
    end
end
check.equal(table.concat(misses, "; "), "")

-- After a wild last move no line shows, since a release fires nothing; a small move brings the line back.
levels.play(BOARDS.walls, {shots = "R"})
waitForRest()
Drive.press(Drive.aimPoint(90))
Drive.frames(2)
Drive.move(Drive.aimPoint(45))
Drive.frames(2)
check.equal(Drive.guideEnd(), nil)
Drive.release()
Drive.frames(5)
check.equal({Drive.puzzle().shooter, Drive.puzzle().moves}, {"Stay", 20})
Drive.press(Drive.aimPoint(90))
Drive.frames(2)
Drive.move(Drive.aimPoint(45))
Drive.frames(2)
Drive.move(Drive.aimPoint(43))
Drive.frames(2)
local predicted = cellOf(Drive.guideEnd())
check.equal(release(), predicted)
