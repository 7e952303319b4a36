-- Checks what the last run left, prints how many orders it holds, and goes on buying. Orders are numbered from 1.
local check = Drive.import("check")
local save = Import("game.save")
local tables = Import("game.tables")

local orders = 0
while save.HasOrder(tostring(orders + 1)) do
    orders = orders + 1
end
check.equal(save.Count("gold"), tables.STARTING_GOLD + tables.DAILY_GOLD + 200 * orders)
print(orders)
io.stdout:flush()

while true do
    orders = orders + 1
    Drive.hostReply(("buy_rst gold_1 %d store receipt"):format(orders))
    print(orders)
    io.stdout:flush()
end
