-- Delivers what was paid for. The host's record of a purchase stays on disk until the goods are in the save, and the
-- save remembers the order, so wherever the game is cut off nothing is lost or delivered twice.

local save = Import("game.save")
local tables = Import("game.tables")

PAID = "IAP_RST_OK"
FAILED = "IAP_RST_ERR"
FREE_GOLD_ID, NO_ADS_ID = 11000, 11006

local STILL_ON_DISK = "IAP_RST_RESTORE"

-- The orders that this run delivered, each true when it gave the goods and false when the save had had them before.
local arrived = {}
local storeTold = false

function OwnsNoAds()
    return save.Note("noAds") == true
end

local function rowOf(product)
    for id, row in pairs(tables.Store()) do
        if row.prop == product and id ~= FREE_GOLD_ID then
            return row
        end
    end
end

-- The record is "PRODUCT ORDER STORE RECEIPT". That of an unknown product is kept, for a later version.
local function deliver(orderId, record)
    local row = orderId ~= "" and rowOf(record:match("%S+"))
    if not row then
        -- The record is stored enciphered, so it stays out of the log.
        Quorril.LogWarning("the order \"{0}\" cannot be delivered", orderId)
        return
    end
    local goods = {gold = row.addGold, bomb = row.item, rocket = row.item, rainbow = row.item}
    arrived[orderId] = not save.HasOrder(orderId)
    if save.ReceiveOrder(orderId, goods, row.id == NO_ADS_ID and {noAds = true} or nil) then
        Quorril.DeleteBill(orderId)
    end
end

-- True when the order's delivery in this run gave its goods.
function Arrived(orderId)
    return arrived[orderId] == true
end

function OnLoad(self)
    self.Component:RegisterEvent(PAID)
    self.Component:RegisterEvent(STILL_ON_DISK)
    Quorril.CheckBill()
    -- Once a run, with what the records have just brought: the store hears again of every order that the save keeps,
    -- so that one which lost its own account of them, as the test store does with the preferences, never gives a new
    -- order the id of one of them.
    if not storeTold then
        storeTold = true
        for _, orderId in ipairs(save.Orders()) do
            Quorril.Consume(orderId)
        end
    end
end

function OnEvent(_, _, orderId, record)
    deliver(orderId, record)
end
