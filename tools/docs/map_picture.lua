-- A picture of the map for the docs, with the levels before LEVEL won: bubble-drive --size WxH map_picture.lua, with
-- LEVEL, FILE and, if other than two for each level, STARS in the environment ("3332": the stars of levels 1 to 4);
-- with PLAYED, the map as a player comes back to it from that level.
local nav = Import("ui.nav")
local save = Import("game.save")

local current = assert(tonumber(os.getenv("LEVEL")), "LEVEL")
local stars = os.getenv("STARS") or ""
for level = 1, current - 1 do
    save.Win(level, tonumber(stars:sub(level, level)) or 2, 1000)
end
local played = tonumber(os.getenv("PLAYED"))
if played then
    Drive.import("play").start(played)
    Drive.seconds(2)
end
Drive.events()
nav.GoTo("map")
Drive.await("SCENE_LOAD_FINISHED")
Drive.seconds(2)
Drive.screenshot(assert(os.getenv("FILE"), "FILE"))
