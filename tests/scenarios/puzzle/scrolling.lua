-- Between turns the board scrolls back to its line.
local check = Drive.import("check")
local levels = Drive.import("levels")

-- A board that is no longer taller than its area glides to its line, though its parent jumps there at once.
local picture = {}
for row = 1, 10 do
    picture[row] = row % 2 == 0 and " G B G B G B G B G" or "B G B G B G B G B G"
end
picture[11] = "R R R R R R R R R R"
levels.play(picture, {shots = "RR"})
local sticker, board = Drive.find("TopSticker"), Drive.find("TopSticker/Board")
local _, before = sticker:GO_GetPosition()
Drive.shoot(90, false)
local last, widest = board.GO_worldPoint.y, 0
repeat
    Drive.frames(1)
    local y = board.GO_worldPoint.y
    widest = math.max(widest, math.abs(y - last))
    last = y
until Drive.puzzle().shooter == "Stay"
local _, after = sticker:GO_GetPosition()
assert(after < before - 100, "the parent jumped")
check.near(widest, 0, 0.08, "the longest step in a frame")

-- A board far taller than the game's own scrolls in within seconds, and a fault that its cells repeat is said once.
local tall = {}
for row = 1, 1000 do
    tall[row] = row % 2 == 1 and " G B G B G B G B G" or "B G B G B G B G B G"
end
local outside = ('{"x":99,"y":5,"c":1,"t":0},'):rep(2000)
local text = levels.package(tall):gsub('"bubbles":%[', '"bubbles":[' .. outside)
Drive.expectError("is outside the board")
Drive.logs()
local started = Drive.clock()
Drive.level(text)
assert(Drive.clock() - started < 10, "the start is a long scroll away")
local said = 0
for _, line in ipairs(Drive.logs()) do
    said = said + (line:find("is outside the board", 1, true) and 1 or 0)
end
check.equal(said, 1, "the lines on the cell outside the board")
