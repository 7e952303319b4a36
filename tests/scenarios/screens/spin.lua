-- options: --host sandbox
local check = Drive.import("check")
local play = Drive.import("play")
local screens = Drive.import("screens")
local save = Import("game.save")

local SEGMENTS = {"Coin50", "Rocket1", "Coin25", "Bomb1", "Coin15", "Rainbow1", "Coin10", "Coin5"}
local ITEMS = {Coin = "gold", Bomb = "bomb", Rocket = "rocket", Rainbow = "rainbow"}

local function spinEvents()
    local names = {}
    for _, event in ipairs(Drive.events()) do
        names[#names + 1] = event[1]:match("^ZANDROVE_LUCKYSPIN_(.*)")
    end
    return names
end

local function underThePointer()
    local pointerX, pointerY = Drive.screenPoint(Drive.find("Stand/Pointer"))
    for number, prize in ipairs(SEGMENTS) do
        local x, y = Drive.screenPoint(Drive.find("coinItem-" .. number))
        if math.abs(x - pointerX) < 0.5 and pointerY - y < 150 then
            return prize
        end
    end
end

-- Every prize's label reads upright, however the wheel stands.
local function checkUpright(when)
    for number = 1, #SEGMENTS do
        local angle = Drive.screenAngle(Drive.find("coinItem-" .. number .. "/TEXT"))
        local text = ("%s the label of segment %d is turned by %.0f degrees"):format(when, number, angle)
        assert(math.abs(angle) < 0.5, text)
    end
end

-- What the counter under the prize says, when it shows: the player's own stock of the prize, captioned so, with the
-- caption clear of the counter's icon.
local function stock()
    if not play.shown("Window/Stock") then
        return nil
    end
    local number, caption = Drive.look("Stock/Label").text, Drive.find("Stock/Caption")
    if not caption then
        return number
    end
    local captionRight, iconLeft = select(3, Drive.screenBox(caption)), Drive.screenBox(Drive.find("Stock/COIN"))
    assert(captionRight < iconLeft, "the caption clears the icon")
    return Drive.look(caption).text .. " " .. number
end

-- Stops the wheel and takes the prize by that button, for that many keys.
local function spin(button, keys)
    local expected = screens.belongings()
    Drive.events()
    Drive.seconds(0.4)
    checkUpright("while the wheel waits")
    Drive.tap("Window/Stop")
    play.escape()
    Drive.seconds(1)
    checkUpright("while the wheel spins")
    local won = Drive.await("ZANDROVE_LUCKYSPIN_GAINITEM", 4)
    checkUpright("once the wheel has stopped")
    Drive.seconds(0.9)
    -- Until it is taken, the prize is not yet the player's, and the counter says what is.
    check.equal(stock(), "You have " .. expected[ITEMS[won]], "the stock while the prize waits")
    Drive.tap(button)
    LuckySpinPopup.ClickClaim(Drive.find("SpinPopup"))
    local item, count = Drive.await("ZANDROVE_LUCKYSPIN_REWARD", 0)
    check.equal(item .. count, underThePointer())
    expected.keys, expected[ITEMS[item]] = expected.keys - keys, expected[ITEMS[item]] + count
    check.equal(screens.belongings(), expected)
    Drive.seconds(0.6)
    check.equal(stock(), "You have " .. expected[ITEMS[item]], "the stock once the prize has flown to it")
    Drive.seconds(1.3)
    local soFar = spinEvents()
    Drive.seconds(0.15)
    return {soFar, spinEvents()}
end

-- The button says what a tap does to the turning wheel.
local function stopLabel()
    return Drive.look("Window/Stop/Label").text
end

-- The map's badge counts the keys towards a spin, and says when there are enough.
local function badge()
    return Drive.look("Bottom/Spin/Keys/Label").text
end

save.Add("keys", 2)
check.equal(badge(), "2/3")
save.Add("keys", 3)
check.equal(badge(), "Ready!", "five keys")
save.Add("keys", -3)
screens.open("Bottom/Spin", "SpinPopup")
check.equal(stopLabel(), "Need keys")
Drive.tap("Window/Stop")
assert(play.shown("Window/Stop"), "two keys are too few")
play.escape()
check.equal({spinEvents(), play.shown("SpinPopup")}, {{"CLOSE"}, false})

-- Closing on a prize pays it, like claiming.
for _, button in ipairs({"Window/Claim", "Head/Close"}) do
    save.Add("keys", 3)
    screens.open("Bottom/Spin", "SpinPopup")
    check.equal(stopLabel(), "Spin!")
    check.equal(spin(button, 3), {{"GAINITEM", "CLAIM", "REWARD"}, {"ONEMORE"}})
    Drive.tap("Window/Watch")
    Drive.await("ADMOB_REWARD_GET")
    check.equal(spin(button, 0), {{"GAINITEM", "REWARD"}, {"CLOSE"}})
    assert(not play.shown("SpinPopup"))
end

-- A booster that the player's level has not opened says from which level on it can be used; coins say nothing.
local OPENS = {Rainbow = 17, Bomb = 27, Rocket = 37}
local function spinOnce()
    save.Add("keys", 3)
    screens.open("Bottom/Spin", "SpinPopup")
    Drive.events()
    Drive.tap("Window/Stop")
    local item = Drive.await("ZANDROVE_LUCKYSPIN_GAINITEM", 8)
    Drive.seconds(0.9)
    local opens = Drive.find("Prize/Reward/Opens")
    local said = Drive.shown(opens) and Drive.look("Prize/Reward/Opens/Label").text or nil
    Drive.tap("Window/Claim")
    Drive.seconds(2.2)
    if play.shown("SpinPopup") then
        play.escape()
        Drive.seconds(0.5)
    end
    return item, said
end
local seen = {}
for _ = 1, 16 do
    local item, said = spinOnce()
    seen[item] = true
    check.equal(said, OPENS[item] and ("Opens at level %d"):format(OPENS[item]) or nil, item .. " at level 1")
end
assert(seen.Coin and (seen.Rainbow or seen.Bomb or seen.Rocket), "coins and a booster in sixteen spins")
for level = save.Level(), 40 do
    save.Win(level, 1, 1)
end
for _ = 1, 8 do
    local item, said = spinOnce()
    check.equal(said, nil, item .. " at level 41")
end

-- The wheel works without having been entered, and ignores what is no wheel.
Quorril.LoadAsset("addons/spin/SpinPopup", function(template)
    LuckySpinPopup.ClickStop(Wogui.CreateFrame("Bare", template).gameObject)
end)
Drive.await("ZANDROVE_LUCKYSPIN_GAINITEM", 5.1)
for _, call in pairs(LuckySpinPopup) do
    call(nil)
    call(Drive.find("Map"))
end
