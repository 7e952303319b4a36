-- The pictures of the docs' words and numbers over the board, from two chains that each drop twelve bubbles:
-- bubble-drive --size 720x1280 popups_picture.lua, with DIR in the environment. DIR/clear.png is the second drop,
-- which leaves ten moves and wins; DIR/drop.png the same drop with a pink left in the corner.
local levels = Drive.import("levels")

local dir = assert(os.getenv("DIR"), "DIR") .. "/"

local function dropTwice(corner, shots, seconds, file)
    levels.playChains(corner, shots)
    Drive.shoot(levels.landing(2, 7), false)
    Drive.seconds(3)
    Drive.shoot(levels.landing(6, 7), false)
    Drive.seconds(seconds)
    Drive.screenshot(dir .. file)
end

dropTwice(".", "RB", 1.1, "clear.png")
dropTwice("P", "RBPP", 2.75, "drop.png")
