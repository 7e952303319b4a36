-- A picture of a level's start popup for the docs, with the levels before LEVEL won:
-- bubble-drive --size WxH start_picture.lua, with LEVEL and FILE in the environment.
local nav = Import("ui.nav")
local play = Drive.import("play")
local save = Import("game.save")

local level = assert(tonumber(os.getenv("LEVEL")), "LEVEL")
for won = 1, level - 1 do
    save.Win(won, 2, 1000)
end
nav.GoTo("puzzle", {level = level})
play.popup("StartPopup")
Drive.seconds(1)
Drive.screenshot(assert(os.getenv("FILE"), "FILE"))
