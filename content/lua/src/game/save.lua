-- The player's progress and belongings. Every change is announced at once with the event CHANGED, and written as one
-- whole file at the end of the frame, however many changes there were; a delivered order is written at once, and
-- whatever is still unwritten when the game ends is written then. The file before the last write stays beside it.

local tables = Import("game.tables")

FILE = "save.dat"
-- The save as it was before its last write: what the game goes on from when the newest cannot be read.
EARLIER = FILE .. ".earlier"
CHANGED = "ZANDROVE_FLUSH_GOLD"
ITEMS = {"gold", "keys", "bomb", "rocket", "rainbow"}

local VERSION = 1
local LIMITS = {keys = tables.MOST_KEYS}
local MOST_OF_ANYTHING = 999999999
local MOST_STARS = 3

local state
local writable = true
-- Changed since the last try to write, and not yet in the file.
local changed, unsaved = false, false

local function newState()
    local items = {}
    for _, item in ipairs(ITEMS) do
        items[item] = 0
    end
    items.gold = tables.STARTING_GOLD
    return {version = VERSION, items = items, levels = {}, orders = {}, notes = {}}
end

local function isCount(value)
    return type(value) == "number" and value >= 0 and value % 1 == 0
end

-- Adding 0 turns a count written as -0 into 0. A count past what the game ever gives is held at that.
local function readCount(value, most)
    assert(isCount(value))
    return math.min(value + 0, most)
end

-- Raises unless the text is a whole save.
local function parse(text)
    local saved = cjson.decode(text)
    assert(saved.version == VERSION and type(saved.orders) == "table" and type(saved.notes) == "table")
    for _, item in ipairs(ITEMS) do
        saved.items[item] = readCount(saved.items[item], LIMITS[item] or MOST_OF_ANYTHING)
    end
    for _, level in ipairs(saved.levels) do
        level.stars, level.score = readCount(level.stars, MOST_STARS), readCount(level.score, MOST_OF_ANYTHING)
    end
    return saved
end

-- A folder in the file's place is as unreadable as a damaged file.
local function exists(name)
    return Quorril.IsFileExists(name) or Quorril.IsDir(name)
end

-- The whole save in the file, or nil.
local function read(name)
    local readable, saved = pcall(function()
        return parse(Quorril.LoadEncryptDataText(name))
    end)
    return readable and saved or nil
end

-- The name that the file is kept as, and whether it could be moved there.
local function keepAside()
    local number = 1
    while exists(FILE .. ".unreadable-" .. number) do
        number = number + 1
    end
    local path = Quorril.CONST.dataPath .. FILE
    return FILE .. ".unreadable-" .. number, os.rename(path, path .. ".unreadable-" .. number) ~= nil
end

local function write()
    changed = false
    if not writable then
        return false
    end
    local written, reason = pcall(Quorril.SaveEncryptDataText, FILE, cjson.encode(state), EARLIER)
    if not written then
        Quorril.LogError(reason)
    end
    unsaved = not written
    return written
end

local function commit()
    changed, unsaved = true, true
    Quorril.FlushGold()
end

-- True when the file holds every change.
function Saved()
    return not unsaved
end

-- Writes what is not yet in the file; true when the file holds everything.
function Flush()
    return not unsaved or write()
end

-- Lua finalises every user datum as the game closes its scripts: this one writes what is still unwritten then.
local closing = newproxy(true)
getmetatable(closing).__gc = function()
    Flush()
end

-- The game goes on when the file cannot be written: the next change, or a delivered order, tries again. The timer
-- holds `closing` for as long as the scripts run.
Timer.EveryFrame(function()
    if changed then
        write()
    end
    return closing ~= nil
end)

local function add(item, amount)
    state.items[item] = math.min(state.items[item] + amount, LIMITS[item] or MOST_OF_ANYTHING)
end

local function receive(goods, notes)
    for item, amount in pairs(goods) do
        add(item, amount)
    end
    for name, value in pairs(notes or {}) do
        state.notes[name] = value
    end
end

-- A file that cannot be read is never overwritten: if it cannot even be moved away, nothing is saved.
function Load()
    state, writable, changed, unsaved = newState(), true, false, false
    if not exists(FILE) then
        return
    end
    local saved = read(FILE)
    if saved then
        state = saved
        return
    end
    local aside
    aside, writable = keepAside()
    local earlier = exists(EARLIER) and read(EARLIER)
    if earlier then
        state = earlier
        Quorril.LogError("the save cannot be read; it is kept as {0}, and the game goes on from {1}", aside, EARLIER)
        -- Written as the save at once: with no file in its place, the next start would begin a new game.
        write()
    else
        Quorril.LogError("the save cannot be read; it is kept as {0}", aside)
    end
end

-- The first level that is not yet won; one past the last when all are.
function Level()
    return #state.levels + 1
end

-- The best stars and the best score of a level.
function Best(level)
    local best = state.levels[level] or {stars = 0, score = 0}
    return best.stars, best.score
end

function TotalStars()
    local total = 0
    for _, level in ipairs(state.levels) do
        total = total + level.stars
    end
    return total
end

-- A level that is still locked is not recorded. Each star above the earlier best pays `goldPerStar`, in the same
-- write, so a win pays once however often its result is shown. Returns the gold paid.
function Win(level, stars, score, goldPerStar)
    if level < 1 or level > Level() then
        return 0
    end
    local bestStars, bestScore = Best(level)
    local reward = math.max(0, stars - bestStars) * (goldPerStar or 0)
    state.levels[level] = {stars = math.max(stars, bestStars), score = math.max(score, bestScore)}
    add("gold", reward)
    commit()
    return reward
end

function Count(item)
    return state.items[item]
end

function Add(item, amount)
    add(item, amount)
    commit()
end

-- Takes nothing, and returns false, when the player has too few. What it buys arrives in the same write.
function Spend(item, amount, goods)
    if state.items[item] < amount then
        return false
    end
    add(item, -amount)
    receive(goods or {})
    commit()
    return true
end

-- The days that had the day's gold, such as "2026-12-30 2026-12-31", the last one paid last.
local DAILY_NOTE = "dailyGold"
-- A week of days paid is looked back on.
local DAYS_KEPT = 7
-- Time zones lie up to 26 hours apart, so at one moment their calendars differ by up to two days.
local ZONE_DAYS = 2

local function paidDays()
    local days, note = {}, state.notes[DAILY_NOTE]
    for day in (type(note) == "string" and note or ""):gmatch("%d%d%d%d%-%d%d%-%d%d") do
        days[#days + 1] = day
    end
    return days
end

-- The day `count` days after a day such as "2026-12-31". Days so written compare as texts.
local function daysAfter(day, count)
    local year, month, date = day:match("^(%d+)%-(%d+)%-(%d+)$")
    return os.date("%Y-%m-%d", os.time({year = tonumber(year), month = tonumber(month), day = tonumber(date) + count,
                                        hour = 12}))
end

-- Gives the day's gold unless `today` ("2026-12-31") or one of the two days after it had it, so that a time zone or a
-- clock that moves back and forth pays no day twice. A day paid further ahead than any time zone reaches came from a
-- clock that was wrong, then or now, so it holds back no other day. True when it gave.
function ClaimDaily(today, amount)
    local days, latest = paidDays(), daysAfter(today, ZONE_DAYS)
    for _, day in ipairs(days) do
        if day >= today and day <= latest then
            return false
        end
    end
    days[#days + 1] = today
    state.notes[DAILY_NOTE] = table.concat(days, " ", math.max(1, #days - DAYS_KEPT + 1))
    add("gold", amount)
    commit()
    return true
end

-- Notes are whatever else must outlast a restart: a text, a number or a boolean under a name.
function Note(name)
    return state.notes[name]
end

function SetNote(name, value)
    state.notes[name] = value
    commit()
end

-- Goods, such as {gold = 50, bomb = 1}, and the notes that go with them, in one write.
function Receive(goods, notes)
    receive(goods, notes)
    commit()
end

function HasOrder(orderId)
    return state.orders[orderId] == true
end

-- The ids of the orders that were delivered, in no order.
function Orders()
    local orders = {}
    for orderId in pairs(state.orders) do
        orders[#orders + 1] = orderId
    end
    return orders
end

-- Gives an order's goods unless it has done so before, and writes at once. True once the order is in the file.
function ReceiveOrder(orderId, goods, notes)
    if not HasOrder(orderId) then
        state.orders[orderId] = true
        receive(goods, notes)
    end
    commit()
    return write()
end

Load()
