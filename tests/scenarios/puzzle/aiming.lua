-- From the finger to the landing cell.
local check = Drive.import("check")
local levels = Drive.import("levels")

local WALL_BOUNCE = 627
local CEILING = {"Y Y Y Y Y Y Y Y Y R"}

local function landed()
    for _, widget in ipairs(Drive.board()) do
        if widget.y == 1 then
            return widget.x
        end
    end
end

local function drag(...)
    for index, degrees in ipairs({...}) do
        (index == 1 and Drive.press or Drive.move)(Drive.aimPoint(degrees))
        Drive.frames(2)
    end
    Drive.release()
    Drive.seconds(2)
end

-- Whatever the angle, the shot stays between the walls, and mirrored aims land in mirrored cells.
for degrees = 17, 87, 5 do
    local columns = {}
    for _, angle in ipairs({degrees, 180 - degrees}) do
        levels.play(CEILING, {shots = "R"})
        Drive.sounds()
        Drive.shoot(angle)
        table.insert(columns, landed() or error("lost a shot at " .. angle))
        if degrees < 60 then
            check.contains(Drive.sounds(), tostring(WALL_BOUNCE))
        end
    end
    check.equal(columns[1] + columns[2], 8, degrees .. " degrees")
end

-- The release undoes the last change of the aim, and refuses a wild one.
levels.play(CEILING, {shots = "R"})
drag(90, 75)
check.equal(landed(), 4)
levels.play(CEILING, {shots = "R"})
drag(90, 50)
check.equal({landed(), Drive.puzzle().moves}, {nil, 20})
-- The next tap knows nothing of that aim.
drag(90)
check.equal(landed(), 4)
levels.play(CEILING, {shots = "R"})

-- Lifting the finger below the board fires nothing.
local x, y = Drive.aimPoint(90)
Drive.press(x, y)
Drive.frames(2)
Drive.move(x, 1)
Drive.frames(2)
Drive.release()
Drive.seconds(1)
check.equal(Drive.puzzle().moves, 20)

-- Only the first finger aims.
levels.play(CEILING, {shots = "R"})
Drive.press(x, y)
Drive.press(x + 100, y, 1)
Drive.frames(2)
Drive.release(1)
Drive.frames(5)
check.equal(Drive.puzzle().shooter, "Stay")
Drive.release()
Drive.seconds(2)
check.equal(landed(), 4)
-- Only it decides the release: a second finger that slides below the board and lifts a frame later leaves the shot
-- to fly.
levels.play(CEILING, {shots = "R"})
Drive.press(x, y)
Drive.press(x + 100, y, 1)
Drive.frames(2)
Drive.move(x + 100, 1, 1)
Drive.frames(2)
Drive.release()
Drive.frames(1)
Drive.release(1)
Drive.seconds(2)
check.equal({landed(), Drive.puzzle().moves}, {4, 19})

-- A booster marks what it would hit; a plain shot marks nothing.
local function markers()
    Drive.press(x, y)
    Drive.frames(3)
    local count, board = 0, Drive.find("TopSticker/Board")
    for index = 0, board.GO_childCount - 1 do
        local child = board:GO_GetChild(index)
        count = count + (child:GO_Find("BBL-00") and Drive.shown(child) and 1 or 0)
    end
    Drive.move(x, 1)
    Drive.frames(2)
    Drive.release()
    return count
end
for booster, count in pairs({Rainbow = 4, Rocket = 2}) do
    levels.play({"Y G G G G wood:2 . R"}, {index = 40, rockets = 1, rainbows = 1})
    BubblePuzzle["ClickUse" .. booster]()
    Drive.seconds(0.5)
    check.equal(markers(), count, booster)
    BubblePuzzle.ClickItemCancel()
    Drive.seconds(0.5)
    check.equal(markers(), 0)
end

-- A screen closed in mid-touch hears no more of that finger, and the next one takes the next touch.
levels.play(CEILING, {shots = "R"})
local aside = {Drive.aimPoint(80)}
Drive.events()
Drive.press(Drive.aimPoint(90))
Drive.frames(2)
Import("ui.nav").GoTo("map")
check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
check.equal(Drive.puzzle(), nil)
Drive.move(aside[1], aside[2])
Drive.frames(2)
Drive.release()
Drive.frames(2)
levels.play(CEILING, {shots = "R"})
Drive.shoot(90)
check.equal(landed(), 4)
