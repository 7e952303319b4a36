-- options: --host sandbox
-- A new player's first sitting, by real taps. It leaves what the player then had in "expected.json".
local check = Drive.import("check")
local play = Drive.import("play")
local screens = Drive.import("screens")
local save = Import("game.save")

local SILVER_KEY = 24
local PACKAGE = "res/bubble-package/novice_package.json"

local function startWithTutorial()
    play.pressPlay()
    Drive.seconds(0.5)
    Drive.tap("Tutorial/Layer")
    Drive.seconds(1)
end

local function winWithOneShot()
    Drive.shoot(90, false)
    play.popup("WinPopup")
    Drive.seconds(2)
end

-- The first level has three keys and moves to spare, the second one move too few.
play.useTwoRowLevels(3, 1)
local package = cjson.decode(Quorril.LoadDataText(PACKAGE))
package.target[1].boardCondition.moveCount = 4
for _, bubble in ipairs(package.target[1].bubbles) do
    bubble.t = bubble.y == 0 and bubble.x < 3 and SILVER_KEY or 0
end
Quorril.SaveDataText(PACKAGE, cjson.encode(package))

Drive.seconds(0.5)
Drive.tap("Bottom/Play")
startWithTutorial()
Drive.shoot(90)
winWithOneShot()
Drive.tap("WinPopup/Window/Next")
startWithTutorial()
Drive.shoot(90)
play.popup("FailPopup")
Drive.tap("FailPopup/Window/Buy")
Drive.frames(3)
winWithOneShot()
play.escape()
play.popup("Map")
Drive.seconds(1)
check.equal({save.Level(), save.Count("keys"), save.Count("gold")}, {3, 3, 200})

screens.open("Bottom/Spin", "SpinPopup")
screens.open("Window/Stop", "Window/Claim")
screens.open("Window/Claim", "Window/Watch")
Drive.tap("Head/Close")
screens.open("Bottom/Store", "StorePopup")
screens.open("$5.99/Button", "MessagePopup")
play.escape()
play.escape()
screens.open("Top/Settings", "SettingsPopup")
Drive.tap("Music/Switch")
Drive.tap("Language/Next")
check.equal({save.Count("keys"), save.Count("bomb") >= 4}, {0, true})

-- The game ends before it has heard of this last purchase.
local belongings = screens.belongings()
Wogui.DestroyFrame("Cashier")
Drive.hostReply("buy_rst gold_1 LATE-1 store receipt")
belongings.gold = belongings.gold + 200
Quorril.SaveDataText("expected.json", cjson.encode({belongings, {save.Best(1)}, {save.Best(2)}}))
