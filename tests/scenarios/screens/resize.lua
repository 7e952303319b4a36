-- The screen follows the window. The screen that is up keeps its layout whole and fills the rest with its own art;
-- a screen that opens afterwards is laid out for the new shape, as it would be on a game started at that size.
local check = Drive.import("check")
local play = Drive.import("play")

local SHOT = Drive.dataDir .. "map.png"

local function box(path)
    return {Drive.screenBox(Drive.find(path) or error("there is no object " .. path))}
end

-- Whether the area covers the whole screen.
local function covers(area, what)
    local width, height = Quorril.CONST.ScreenWidth, Quorril.CONST.ScreenHeight
    local text = ("%s covers %d,%d-%d,%d on %dx%d"):format(what, area[1], area[2], area[3], area[4], width, height)
    assert(area[1] <= 0 and area[2] <= 0 and area[3] >= width and area[4] >= height, text)
end

local function resize(width, height)
    Drive.resize(width, height)
    Drive.frames(2)
    check.equal({Quorril.CONST.ScreenWidth, Quorril.CONST.ScreenHeight}, {width, height})
end

-- The map lays itself out again: turned from portrait to landscape, it looks as a map opened in landscape does, with
-- the trees and the house beside its path, where a portrait map ends. Turned from a shape taller still, it takes the
-- same scale and places, though what it shows stays centred where it was.
Drive.seconds(1)
for _, shape in ipairs({{720, 1280}, {500, 1300}}) do
    resize(shape[1], shape[2])
    play.toMap()
    resize(1280, 720)
    Drive.seconds(1)
    Drive.screenshot(SHOT)
    local turned = {box("Map/Top/Gold"), box("Map/Bottom/Play")}
    play.toMap(3)
    local what = ("a map turned from %d x %d"):format(shape[1], shape[2])
    for index, path in ipairs({"Map/Top/Gold", "Map/Bottom/Play"}) do
        for side, place in ipairs(box(path)) do
            check.near(turned[index][side], place, 1, ("%s: %s, side %d"):format(what, path, side))
        end
    end
    local count = Drive.differences(SHOT, 24)
    assert(shape[2] > 1280 or count < 1280 * 720 / 50, count .. " pixels differ from those of a fresh map in " .. what)
end

-- Very wide, the garden goes on to both edges, not one flat colour, and it scrolls with the map.
resize(2400, 500)
local screens = Drive.import("screens")
local function edges()
    local pixels = {}
    for _, x in ipairs({30, 170, 2230, 2370}) do
        for y = 10, 490, 20 do
            pixels[#pixels + 1] = {x, {Drive.pixel(x, y)}}
        end
    end
    return pixels
end
local function differs(a, b)
    return math.max(math.abs(a[1] - b[1]), math.abs(a[2] - b[2]), math.abs(a[3] - b[3])) > 12
end
-- How many pixels by each edge differ from the lawn, or from the same pixels of another picture.
local function count(pixels, from)
    local left, right = 0, 0
    for index, pixel in ipairs(pixels) do
        if differs(pixel[2], from and from[index][2] or {0x58, 0xb0, 0x44}) then
            left, right = left + (pixel[1] < 1200 and 1 or 0), right + (pixel[1] > 1200 and 1 or 0)
        end
    end
    return left, right
end
local before = edges()
local left, right = count(before)
assert(left >= 6 and right >= 6, ("only %d and %d pixels by the edges are not flat lawn"):format(left, right))
screens.drag(1200, 400, -200)
Drive.seconds(1)
left, right = count(edges(), before)
assert(left >= 6 and right >= 6, ("only %d and %d pixels by the edges moved with the map"):format(left, right))

-- A level begun in landscape, turned to portrait, shows its column at the full width, and the whole board.
play.start(5)
Drive.seconds(1)
resize(720, 1280)
local bubble = box("Field/Area/TopSticker/Board/Bubbles")
assert(bubble[3] - bubble[1] > 600, ("the board is %d wide in a window of 720"):format(bubble[3] - bubble[1]))
covers(box("Sky"), "the sky")

-- Taller still, the lawn goes on below the garden; a popup that is up dims the whole of a very wide window.
resize(720, 1600)
local r, g, b = Drive.pixel(360, 2)
assert(g > r + 40 and g > b + 40, ("the bottom of the screen is %d, %d, %d, not lawn"):format(r, g, b))
play.escape()
play.popup("PausePopup")
resize(3000, 500)
covers(box("PausePopup/Backdrop"), "the dimming")
covers(box("Sky"), "the sky")
r, g, b = Drive.pixel(5, 250)
assert(r + g + b < 300, ("the edge of the screen is %d, %d, %d, not dimmed"):format(r, g, b))

-- A level laid out on a taller screen keeps its counters and its shooter on a shorter one.
resize(720, 1600)
play.start(5)
resize(720, 1280)
for _, path in ipairs({"Hud/Score/Plate", "Shooter/Queue"}) do
    local area = box(path)
    assert(area[2] >= 0 and area[4] <= 1280, ("%s is at %d-%d on 720x1280"):format(path, area[2], area[4]))
end
