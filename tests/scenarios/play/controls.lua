-- The buttons of the screen, the menu, and the stock of boosters.

local check = Drive.import("check")
local play = Drive.import("play")
local save = Import("game.save")

local RED, GREEN, PLAIN, BOMB = 0, 1, 0, 7
local RADISH_RAINBOW = 21003

local function tap(path)
    Drive.tap(path)
    Drive.seconds(0.6)
end

play.useTwoRowLevels(28, 20)
play.start(28)

tap("Stand/Swap")
check.equal({Drive.puzzle().current.c, Drive.puzzle().next.c, Drive.puzzle().moves}, {GREEN, RED, 20}, "swapped")

play.escape(20)
check.equal(play.shown("PausePopup"), true, "a held Escape counts once")
Drive.press(60, 900)
Drive.frames(5)
Drive.release()
Drive.seconds(1)
check.equal(Drive.puzzle().moves, 20, "no shot through a popup")
play.escape()
check.equal(play.shown("PausePopup"), false)

tap("Boosters/Rocket")
check.equal(play.shown("MessagePopup"), true, "a locked booster says so")
play.escape()

local gold = save.Count("gold")
tap("Boosters/Bomb")
tap("BoosterPopup/Window/Buy")
check.equal({save.Count("bomb"), gold - save.Count("gold")}, {1, 90}, "bought")
tap("Boosters/Bomb")
tap("Controls/Cancel")
check.equal({Drive.puzzle().current.t, save.Count("bomb")}, {PLAIN, 1}, "cancelled")
tap("Boosters/Bomb")
check.equal(Drive.puzzle().current.t, BOMB)
Drive.shoot(90)
check.equal({save.Count("bomb"), play.shown("Bomb/ADD")}, {0, true}, "used")

-- Retrying loses the moves played, so it asks first; "Stay" comes back to the menu.
tap("Purse/Pause")
tap("PausePopup/Window/Retry")
play.popup("MessagePopup")
check.equal(Drive.look("MessagePopup/Window/Head/Title").text, "Retry the level?")
tap("MessagePopup/Window/Pair/Accept")
check.equal({play.shown("MessagePopup"), play.shown("PausePopup"), Drive.puzzle().moves}, {false, true, 19})
tap("PausePopup/Window/Retry")
play.popup("MessagePopup")
tap("MessagePopup/Window/Pair/Other")
play.pressPlay()
check.equal({#Drive.board(), Drive.puzzle().moves}, {19, 20}, "retried")

Wogui.SendVexilEvent("ZANDROVE_ADDITEM_ROCKET")
Wogui.SendVexilEvent("ZANDROVE_ADD_SILVERKEY")
Wogui.SendVexilEvent("ZANDROVE_ADD_COINS")
Import("puzzle.screen").OnEvent(nil, "ZANDROVE_RADISH_REWARD", RADISH_RAINBOW)
Drive.seconds(2)
check.equal({save.Count("rocket"), save.Count("keys"), save.Count("gold"), save.Count("rainbow")},
            {1, 1, gold - 89, 1}, "collected")

Drive.press(500, 700)
Drive.seconds(0.5)
assert(play.shown("Guide/ball") and Drive.drawCalls() <= 30, "aiming takes " .. Drive.drawCalls() .. " draw calls")
Drive.release()
Drive.seconds(2)

-- Leaving asks first; Escape and "Stay" come back to the menu, and the level goes on. Only the question shows its
-- ribbon.
Drive.events()
play.escape()
Drive.seconds(0.4)
for _, stay in ipairs({play.escape, function() Drive.tap("MessagePopup/Window/Pair/Accept") end}) do
    Drive.tap("PausePopup/Window/Leave")
    play.popup("MessagePopup")
    check.equal(Drive.look("MessagePopup/Window/Head/Title").text, "Leave the level?")
    check.equal(play.shown("PausePopup/Window/Head/Ribbon"), false, "the menu's ribbon under the question")
    stay()
    Drive.seconds(0.5)
    check.equal({play.shown("MessagePopup"), play.shown("PausePopup"), Drive.puzzle().state}, {false, true, "PLAY"})
    check.equal(play.shown("PausePopup/Window/Head/Ribbon"), true)
end
Drive.tap("PausePopup/Window/Leave")
play.popup("MessagePopup")
Drive.tap("MessagePopup/Window/Pair/Other")
check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
