-- options: --size 360x2400
-- On a screen this tall, a flat shot is reflected so often that it is lost. It costs its move all the same.
local check = Drive.import("check")
local levels = Drive.import("levels")

local BOARD = {"R awake Y Y Y Y Y Y Y Y"}

levels.play(BOARD, {shots = "RY"})
Drive.shoot(10, false)
Drive.waitFor(function() return Drive.puzzle().shooter == "Stay" end, "the shooter")
Drive.frames(1)
check.equal({Drive.puzzle().resting, Drive.puzzle().moves}, {true, 19}, "the shooter is freed only as the turn ends")
levels.expect({"R asleep Y Y Y Y Y Y Y Y"}, "a lost shot")
levels.expectNoStrays("a lost shot")
