-- Escape on the map asks before the game closes: "Stay" and the close button stay, and a second Escape quits.

local check = Drive.import("check")
local play = Drive.import("play")
local nav = Import("ui.nav")

local function ask()
    play.escape()
    play.popup("MessagePopup")
end

Drive.seconds(1)
for _, stay in ipairs({"Pair/Accept", "Head/Close"}) do
    ask()
    Drive.tap("MessagePopup/Window/" .. stay)
    Drive.seconds(0.5)
    check.equal({nav.HasPopup(), Drive.quitting()}, {false, false}, stay)
end
ask()
local function text(path)
    return Drive.look("MessagePopup/Window/" .. path).text
end
check.equal({text("Head/Title"), text("Pair/Accept/Label"), text("Pair/Other/Label")}, {"Leaving?", "Stay", "Quit"})
play.escape()
Drive.waitFor(Drive.quitting, "the quit by a second Escape", 0.1)
