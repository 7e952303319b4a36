-- Escape on the map asks before the game closes: the close button stays, and a second Escape quits.

local check = Drive.import("check")
local play = Drive.import("play")
local nav = Import("ui.nav")

Drive.seconds(1)
play.escape()
play.popup("MessagePopup")
check.equal({Drive.look("MessagePopup/Window/Head/Title").text, Drive.quitting()}, {"Leaving?", false})
Drive.tap("MessagePopup/Window/Head/Close")
Drive.seconds(0.5)
check.equal({nav.HasPopup(), Drive.quitting()}, {false, false}, "closed")
play.escape()
play.popup("MessagePopup")
play.escape()
Drive.waitFor(Drive.quitting, "the quit by a second Escape", 0.1)
