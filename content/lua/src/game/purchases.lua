-- Delivers what was paid for. The host's record of a purchase stays on disk until the goods are in the save, and the
-- save remembers the order, so wherever the game is cut off nothing is lost or delivered twice.

local save = Import("game.save")
local tables = Import("game.tables")

PAID = "IAP_RST_OK"
FAILED = "IAP_RST_ERR"
FREE_GOLD_ID, NO_ADS_ID = 11000, 11006

local STILL_ON_DISK = "IAP_RST_RESTORE"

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
    if save.ReceiveOrder(orderId, goods, row.id == NO_ADS_ID and {noAds = true} or nil) then
        Quorril.DeleteBill(orderId)
    end
end

function OnLoad(self)
    self.Component:RegisterEvent(PAID)
    self.Component:RegisterEvent(STILL_ON_DISK)
    Quorril.CheckBill()
end

function OnEvent(_, _, orderId, record)
    deliver(orderId, record)
end
