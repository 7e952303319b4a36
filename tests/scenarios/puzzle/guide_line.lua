-- The dotted line lies on the shot's path, at every angle, also past walls and through gaps, and ends where the shot
-- settles unless its reach of 39 dots ends first.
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

local REACH = 39

local function distanceToSegment(point, a, b)
    local dx, dy = b[1] - a[1], b[2] - a[2]
    local along = dx * dx + dy * dy
    local t = along > 0 and math.max(0, math.min(1, ((point[1] - a[1]) * dx + (point[2] - a[2]) * dy) / along)) or 0
    return math.sqrt((a[1] + t * dx - point[1]) ^ 2 + (a[2] + t * dy - point[2]) ^ 2)
end

-- Whether the line reaches the end of the path; raises when a dot is off the path or past the reach.
local function checkLine(what)
    local line = Drive.guideLine()
    local dots, path = line.dots, line.path
    assert(#dots >= 1 and #dots <= REACH, ("%s: %d dots"):format(what, #dots))
    local length = 0
    for i = 2, #path do
        length = length + math.sqrt((path[i][1] - path[i - 1][1]) ^ 2 + (path[i][2] - path[i - 1][2]) ^ 2)
    end
    for index, dot in ipairs(dots) do
        local nearest = math.huge
        for i = 2, #path do
            nearest = math.min(nearest, distanceToSegment(dot, path[i - 1], path[i]))
        end
        assert(nearest < 1, ("%s: dot %d lies %.1f off the path"):format(what, index, nearest))
    end
    local last, stop = dots[#dots], path[#path]
    local reaches = math.abs(last[1] - stop[1]) < 1 and math.abs(last[2] - stop[2]) < 1
    -- A path within the reach shows whole; a longer one shows the reach's worth of dots.
    assert(reaches or #dots == REACH, ("%s: %d dots end short of the stop"):format(what, #dots))
    -- Each leg from wall to wall rounds its dots to its length.
    local radii = length / line.radius
    assert(reaches or radii > REACH - 3, ("%s: a path of %.1f radii shows %d dots"):format(what, radii, #dots))
    assert(not reaches or radii < REACH + 3, ("%s: a path of %.1f radii shows whole"):format(what, radii))
    return reaches
end

-- The flattest aims fly far past the reach, which ends on the path.
levels.play(BOARDS.walls, {shots = "R"})
waitForRest()
local flatX, flatY = Drive.aimPoint(12)
Drive.press(flatX, flatY)
Drive.frames(2)
assert(not checkLine("walls 12"), "the line at 12 degrees shows the whole flight")
Drive.move(flatX, 1)
Drive.frames(2)
Drive.release()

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
        local reaches = checkLine(("%s %.1f"):format(name, degrees))
        -- Off the board the aim is dropped, and the shot below fires it afresh.
        Drive.move(x, 1)
        Drive.frames(2)
        Drive.release()
        Drive.frames(1)
        local before = Drive.board()
        Drive.shoot(degrees)
        local settled = cellOf(addedCell(before))
        if reaches and predicted ~= settled then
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
        local reaches = checkLine(("%s %d by hand"):format(name, degrees))
        local settled = release()
        if reaches and predicted ~= settled then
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
