-- Escape on the map asks before the game closes: "Stay", the close button and Escape stay, and only "Quit" quits.

local check = Drive.import("check")
local play = Drive.import("play")
local nav = Import("ui.nav")

local function ask()
    play.escape()
    play.popup("MessagePopup")
end

Drive.seconds(1)
for _, stay in ipairs({"Pair/Accept", "Head/Close", "Escape"}) do
    ask()
    if stay == "Escape" then
        play.escape()
    else
        Drive.tap("MessagePopup/Window/" .. stay)
    end
    Drive.seconds(0.5)
    check.equal({nav.HasPopup(), Drive.quitting()}, {false, false}, stay)
end
-- The map goes on: its store opens.
Drive.tap("Bottom/Store")
play.popup("StorePopup")
play.escape()
Drive.seconds(0.5)

ask()
local function text(path)
    return Drive.look("MessagePopup/Window/" .. path).text
end
check.equal({text("Head/Title"), text("Pair/Accept/Label"), text("Pair/Other/Label")}, {"Leaving?", "Stay", "Quit"})
Drive.tap("MessagePopup/Window/Pair/Other")
Drive.waitFor(Drive.quitting, "the quit by Quit", 0.1)
