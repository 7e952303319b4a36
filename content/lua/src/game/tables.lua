-- The data tables, as far as the screens read them.

local function rowsOf(name)
    local fields = unpack(_PreloadMB[name])
    fields.__index = Quorril.MB.Index
    return fields.id
end

local function define(id)
    return tonumber(rowsOf("define")[id].value)
end

STARTING_GOLD = define(502)
DAILY_GOLD = define(503)
VIDEO_GOLD = define(504)
MOST_KEYS = define(522)
KEYS_PER_SPIN = define(528)

-- The rows of the store by id.
function Store()
    return rowsOf("store_list")
end
