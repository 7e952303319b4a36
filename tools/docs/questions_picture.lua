-- The pictures of the docs' questions: bubble-drive --size 720x1280 questions_picture.lua, with DIR in the environment.
-- DIR/map.png is Escape on a new player's map, DIR/level.png Leave in the pause menu of level 6.
local play = Drive.import("play")

local dir = assert(os.getenv("DIR"), "DIR") .. "/"
play.toMap(2)
play.escape()
play.popup("MessagePopup")
Drive.screenshot(dir .. "map.png")
play.escape()
play.start(6)
Drive.seconds(1)
Drive.tap("Purse/Pause")
play.popup("PausePopup")
Drive.tap("PausePopup/Window/Leave")
play.popup("MessagePopup")
Drive.screenshot(dir .. "level.png")
