-- options: --host sandbox
local check = Drive.import("check")
local play = Drive.import("play")
local screens = Drive.import("screens")
local ads = Import("game.ads")
local save = Import("game.save")

local SHORT = {[11000] = 0, [11009] = -190, [11001] = -380, [11002] = -540}
local FULL = {
    [11000] = 0, [11007] = -190, [11008] = -410, [11009] = -630, [11010] = -850, [11011] = -1070, [11006] = -1260,
    [11001] = -1420, [11002] = -1580, [11003] = -1740, [11004] = -1900, [11005] = -2060,
}

local function buy(price)
    screens.open(price .. "/Button", "MessagePopup")
    Drive.tap("MessagePopup/Window/Accept")
end

local function interstitialsIn(breaks)
    Drive.hostCalls()
    for _ = 1, breaks do
        ads.TakeBreak()
        Drive.seconds(8)
    end
    return #check.named(Drive.hostCalls(), "AdmobShowInters")
end

check.equal(interstitialsIn(8), 2)

screens.open("Bottom/Store", "StorePopup")
check.equal(screens.storeLayout(), SHORT)
buy("$5.99")
check.equal(screens.belongings(), {gold = 1150, keys = 0, bomb = 4, rocket = 4, rainbow = 4})
check.equal(Quorril.IsFileExists("bill/TEST-1"), false)

for _, gold in ipairs({1175, 1200}) do
    Drive.waitFor(ads.HasVideo)
    Drive.tap("free/Button")
    if gold == 1175 then
        -- Escape held until the ad has closed is the ad's too.
        Drive.key("Escape", true)
    else
        -- While the ad plays, it alone hears Escape and presses: the store stays, and no question waits behind it.
        play.escape()
        play.escape()
        Drive.tap("StorePopup/Window/Head/Close")
    end
    Drive.await("ADMOB_REWARD_GET")
    check.equal(save.Count("gold"), gold, "each video pays once")
    play.popup("MessagePopup")
    Drive.key("Escape", false)
    Drive.frames(3)
    check.equal(Drive.look("MessagePopup/Window/Message").text, "You got 25 gold coins for watching.")
    Drive.tap("MessagePopup/Window/Accept")
end

Drive.tap("Window/More")
check.equal(screens.storeLayout(), FULL)
screens.drag(200, 340, 600)
screens.drag(200, 340, 500)
buy("$3.99")
check.equal(interstitialsIn(8), 0, "no ads once their removal is bought")
Drive.tap("Window/More")
check.equal(screens.storeLayout(), SHORT)

-- A second store has items of its own.
play.escape()
check.equal(ParvoStore.GetStoreItem(11001), nil)
screens.open("Top/Gold", "StorePopup")
buy("$0.99")
check.equal(save.Count("gold"), 1400)

-- An order that the save has had before brings nothing, and the store does not say that it arrived.
Drive.hostReply("buy_rst gold_1 TEST-1 store receipt")
play.popup("MessagePopup")
check.equal({Drive.look("MessagePopup/Window/Message").text, save.Count("gold")},
            {"This purchase had already arrived, so nothing more is added.", 1400})
Drive.tap("MessagePopup/Window/Accept")

-- None of these gives anything.
for _, record in ipairs({
    "gold_1 TEST-1 store receipt",
    "gold_1 no-receipt store",
    "gold_1  store receipt",
    "free_gold FREE-1 store receipt",
    "castle LATER-1 store receipt",
}) do
    Drive.hostReply("buy_rst " .. record)
    Quorril.CheckBill()
    check.equal(save.Count("gold"), 1400, record)
end
check.equal({Quorril.IsFileExists("bill/TEST-1"), Quorril.IsFileExists("bill/LATER-1")}, {false, true})

-- An order's number is on the disk before the order is answered, so a run that ends meanwhile never names two alike.
local function storedOrders()
    local file = assert(io.open(Drive.dataDir .. "prefs.json", "rb"))
    local text = file:read("*a")
    file:close()
    return tonumber(text:match('"sandboxOrders":(%d+)'))
end
local orders = storedOrders()
Quorril.BuyItem("gold_1")
check.equal(storedOrders(), orders + 1)
Drive.frames(1)
check.equal(save.Count("gold"), 1600)

-- Goods that reach no disk are the player's for now, and the store says that they are not saved yet.
play.popup("MessagePopup")
Drive.tap("MessagePopup/Window/Accept")
local dataDir = Drive.dataDir
for _, name in ipairs({"save.dat", "bill"}) do
    assert(os.rename(dataDir .. name, dataDir .. name .. "-away"))
end
Quorril.VerifyDir(dataDir .. "save.dat")
assert(io.open(dataDir .. "bill", "w")):close()
Drive.expectError("fail save file")
Drive.expectError("storing a purchase")
screens.open("$0.99/Button", "MessagePopup")
check.equal(Drive.look("MessagePopup/Window/Message").text, "Your purchase has arrived, but the disk cannot be "
    .. "written, so it is not saved yet. Should the game end before it is, the purchase comes again at the next start.")
check.equal(save.Count("gold"), 1800)
