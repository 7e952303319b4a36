-- options: --host sandbox
-- Two fingers that let go in one frame are one press, the first: no button spends twice, nor spends and also retries
-- or leaves, and a button that has left the level or closed its popup does nothing more.
local check = Drive.import("check")
local play = Drive.import("play")
local screens = Drive.import("screens")
local nav = Import("ui.nav")
local save = Import("game.save")

local LEVEL, BOMB = 28, 7

-- Each path gets a finger of its own, all pressed in one frame and let go in the next.
local function together(paths)
    for finger, path in ipairs(paths) do
        local x, y = Drive.screenPoint(Drive.find(path))
        Drive.press(x, y, finger)
    end
    Drive.frames(1)
    for finger in ipairs(paths) do
        Drive.release(finger)
    end
    Drive.seconds(1)
end

local function goTo(scene, arguments)
    Drive.events()
    nav.GoTo(scene, arguments)
    check.equal(Drive.await("SCENE_LOAD_FINISHED"), scene)
    Drive.seconds(0.5)
end

local function setGold(gold)
    save.Add("gold", gold - save.Count("gold"))
end

-- On the map, where the game starts, the store asks the host once and shows no video beside.
screens.open("Bottom/Store", "StorePopup")
Drive.hostCalls()
together({"$0.99/Button", "free/Button"})
local asked = {}
for _, call in ipairs(Drive.hostCalls()) do
    if call[2] ~= "consume" then
        asked[#asked + 1] = table.concat(call, " ")
    end
end
check.equal(asked, {"cmd_google buy gold_1 0 0"})
play.popup("MessagePopup")
Drive.tap("MessagePopup/Window/Accept")
play.escape()

-- The wheel turns once for one price, and pays once.
save.Add("keys", 3 - save.Count("keys"))
screens.open("Bottom/Spin", "SpinPopup")
local before = screens.belongings()
Drive.events()
together({"Window/Stop", "Window/Stop"})
Drive.await("ZANDROVE_LUCKYSPIN_GAINITEM", 5)
Drive.seconds(0.9)
together({"Window/Claim", "Head/Close"})
Drive.seconds(2)
local events = Drive.events()
check.equal({#check.named(events, "ZANDROVE_LUCKYSPIN_GAINITEM"), #check.named(events, "ZANDROVE_LUCKYSPIN_REWARD")},
            {1, 1})
check.equal(save.Count("keys"), before.keys - 3)

play.useTwoRowLevels(LEVEL, 1)
for won = 1, LEVEL - 1 do
    save.Win(won, 1, 1)
end

-- The popup after a lost level. `moves` is what the level has afterwards; without it, the game is on the map.
for _, case in ipairs({
    {"Buy", "Retry", spent = 100, moves = 5},
    {"Buy", "Leave", spent = 100, moves = 5},
    {"Buy", "Buy", spent = 100, moves = 5},
    {"Buy", "Head/Close", spent = 100, moves = 5},
    {"Retry", "Buy", spent = 0, moves = 1},
    {"Leave", "Buy", spent = 0},
    {"Head/Close", "Buy", spent = 0},
}) do
    goTo("puzzle", {level = LEVEL})
    play.pressPlay()
    Drive.shoot(90)
    play.popup("FailPopup")
    setGold(1000)
    Drive.events()
    together({"FailPopup/Window/" .. case[1], "FailPopup/Window/" .. case[2]})
    local what = case[1] .. " and " .. case[2]
    check.equal(1000 - save.Count("gold"), case.spent, what)
    if case.moves then
        check.equal({Quorril.SceneLoad_IsLoading(), Drive.puzzle().moves, play.shown("PausePopup")},
                    {false, case.moves, false}, what)
    else
        check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map", what)
    end
end

-- A booster bought for gold, and then loaded.
goTo("puzzle", {level = LEVEL})
play.pressPlay()
setGold(1000)
Drive.tap("Boosters/Bomb")
play.popup("BoosterPopup")
together({"BoosterPopup/Window/Buy", "BoosterPopup/Window/Buy"})
check.equal({save.Count("gold"), save.Count("bomb")}, {910, 1})
together({"Boosters/Bomb", "Boosters/Bomb"})
check.equal({Drive.puzzle().current.t, save.Count("bomb")}, {BOMB, 1})
