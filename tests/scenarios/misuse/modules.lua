-- options: --sealed --size 36x64 --fixture api --host sandbox
-- The functions of every module, on the level map. Some are tried again on the screens that they serve.
local check = Drive.import("check")
local misuse = Drive.import("misuse")

local SCHEMA = [[{"fields": [{"name": "id", "type": "int"}, {"name": "list", "type": "int[]"},
    {"name": "pair", "type": "int", "index": 1}, {"name": "pair", "type": "int", "index": 2}]}]]

-- Every CheckBill would announce all the purchases of unknown products again.
local function forgetPurchases()
    Quorril.CheckBill()
    for _, event in ipairs(check.named(Drive.events(), "IAP_RST_RESTORE")) do
        Quorril.DeleteBill(event[2])
    end
end

misuse.run(function(_, inClass) return not inClass end, function()
    forgetPurchases()
    local live = misuse.widgets()
    local fields, lines = Quorril.MB.LoadData(SCHEMA, "title\n1\t2#3\t4\t5")
    fields.__index = Quorril.MB.Index
    for _, part in ipairs({fields.id, lines[1], lines[1].list, lines[1].pair}) do
        live[#live + 1] = part
    end
    return live
end)
