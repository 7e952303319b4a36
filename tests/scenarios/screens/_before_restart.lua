-- options: --host sandbox
-- A new player's first sitting, by real taps on the game's own levels.
-- It leaves what the player then had in "expected.json".
local check = Drive.import("check")
local play = Drive.import("play")
local screens = Drive.import("screens")
local save = Import("game.save")

local RED = 0

local function startWithTutorial()
    play.pressPlay()
    play.popup("Tutorial/Place/Window")
    Drive.tap("Tutorial/Layer")
    Drive.seconds(1)
end

local function isPlaying()
    Drive.waitFor(function()
        local puzzle = Drive.puzzle()
        return puzzle.state ~= "PLAY" or puzzle.resting and not puzzle.changing
    end, "the next turn")
    return Drive.puzzle().state == "PLAY"
end

local function win()
    while isPlaying() do
        local degrees, swap = Drive.advice()
        if swap then
            Drive.tap("Stand/Swap")
        end
        Drive.shoot(degrees)
    end
    play.popup("WinPopup")
    Drive.seconds(2)
end

local function winAndGoOn()
    win()
    Drive.tap("WinPopup/Window/Next")
end

Drive.seconds(0.5)
Drive.tap("Bottom/Play")
startWithTutorial()
winAndGoOn()
startWithTutorial()
winAndGoOn()
startWithTutorial()
check.equal(Drive.puzzle().current.c, RED, "the third lesson swaps in the bubble that fits")
winAndGoOn()

-- Blind shots use up the moves. The player buys five more, and then starts over after all.
play.pressPlay()
while isPlaying() do
    Drive.shoot(20)
end
play.popup("FailPopup")
local gold = save.Count("gold")
Drive.tap("FailPopup/Window/Buy")
Drive.frames(3)
check.equal({Drive.puzzle().moves, save.Count("gold")}, {5, gold - 100})
Drive.shoot(90)
screens.open("Purse/Pause", "PausePopup")
screens.open("PausePopup/Window/Retry", "MessagePopup")
Drive.tap("MessagePopup/Window/Pair/Other")
play.pressPlay()
winAndGoOn()

-- The fifth level holds the keys for a first spin.
play.pressPlay()
win()
play.escape()
play.popup("Map")
Drive.seconds(1)
check.equal({save.Level(), save.Count("keys")}, {6, 3})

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
