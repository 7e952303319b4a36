-- options: --fixture app
local check = Drive.import("check")

local function restored()
    Quorril.CheckBill()
    return check.named(Drive.events(), "IAP_RST_RESTORE")
end

for _ = 1, 2 do
    check.equal(restored(), {{"IAP_RST_RESTORE", "ORDER1", "a ORDER1 b c"}})
end
Quorril.DeleteBill("ORDER1")
check.equal(restored(), {})
