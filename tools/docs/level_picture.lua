-- A picture of a level for the docs, once its start popup is gone, with the levels before LEVEL won:
-- bubble-drive --size WxH level_picture.lua, with LEVEL, FILE and, to show the aim held there, DEGREES in the
-- environment (90 is straight up).
local play = Drive.import("play")

play.start(assert(tonumber(os.getenv("LEVEL")), "LEVEL"))
Drive.seconds(4)
local degrees = tonumber(os.getenv("DEGREES"))
if degrees then
    local x, y = Drive.aimPoint(degrees)
    Drive.press(x, y)
    Drive.frames(2)
    Drive.move(degrees > 90 and x + 1 or x - 1, y)
    Drive.seconds(1)
end
Drive.screenshot(assert(os.getenv("FILE"), "FILE"))
