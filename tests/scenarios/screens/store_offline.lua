-- options: --fixture screens
-- The fixture's table lacks the video, the second gold and the second pack, and its first pack has no boosters.
local check = Drive.import("check")
local play = Drive.import("play")
local screens = Drive.import("screens")
local save = Import("game.save")

screens.open("Bottom/Store", "StorePopup")
check.equal(screens.storeLayout(), {[11009] = 0, [11001] = -190})

-- A refusal grants nothing, and leaves the store ready for the next try.
for _ = 1, 2 do
    screens.open("$0.99/Button", "MessagePopup")
    play.escape(20)
    check.equal({play.shown("MessagePopup"), play.shown("StorePopup"), save.Count("gold")}, {false, true, 350})
end

Drive.tap("Window/More")
check.equal(screens.storeLayout(), {
    [11007] = 0, [11009] = -440, [11010] = -660, [11011] = -880, [11006] = -1070,
    [11001] = -1230, [11003] = -1390, [11004] = -1550, [11005] = -1710,
})
check.equal({play.shown("$1.99/Item-4"), play.shown("$5.99/Item-4")}, {false, true})
