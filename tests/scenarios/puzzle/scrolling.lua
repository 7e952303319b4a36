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
