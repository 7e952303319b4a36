-- Escape on the map asks before the game closes, and a second Escape answers the question.

local check = Drive.import("check")
local play = Drive.import("play")

Drive.seconds(1)
play.escape()
play.popup("MessagePopup")
check.equal({Drive.look("MessagePopup/Window/Head/Title").text, Drive.quitting()}, {"Leaving?", false})
play.escape()
Drive.waitFor(Drive.quitting, "the quit by a second Escape", 0.1)
