-- A picture of a window resized for the docs: bubble-drive --size WxH resize_picture.lua, with TO (a size, such as
-- 720x1280) and FILE in the environment, and LEVEL for a level, whose pause menu PAUSE opens, or else the map.
local nav = Import("ui.nav")
local play = Drive.import("play")

local level = tonumber(os.getenv("LEVEL"))
if level then
    play.start(level)
else
    nav.GoTo("map")
    Drive.await("SCENE_LOAD_FINISHED")
end
Drive.seconds(2)
local width, height = assert(os.getenv("TO"), "TO"):match("^(%d+)x(%d+)$")
Drive.resize(tonumber(width), tonumber(height))
Drive.seconds(1)
if os.getenv("PAUSE") then
    Drive.tap("Purse/Pause")
    play.popup("PausePopup")
end
Drive.screenshot(assert(os.getenv("FILE"), "FILE"))
