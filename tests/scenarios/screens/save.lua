local check = Drive.import("check")
local screens = Drive.import("screens")
local save = Import("game.save")
local tables = Import("game.tables")

local NEW = {gold = 300, keys = 0, bomb = 0, rocket = 0, rainbow = 0}

-- Changes are in the file once the frame has ended, however many there were.
local function reloaded()
    Drive.frames(1)
    save.Load()
    return screens.belongings()
end

-- The map has paid the day's gold already.
Quorril.DeleteFile(save.FILE)
check.equal(reloaded(), NEW)
local written = Quorril.LoadDataText(save.FILE)
save.Add("keys", 9)
assert(save.Spend("gold", 300, {bomb = 2}) and not save.Spend("gold", 1, {rocket = 1}))
check.equal(Quorril.LoadDataText(save.FILE), written, "nothing is written before the frame ends")
check.equal(reloaded(), {gold = 0, keys = 6, bomb = 2, rocket = 0, rainbow = 0})

save.Win(1, 3, 500)
Drive.frames(1)
save.Win(1, 1, 900)
save.Win(3, 3, 100)
Drive.frames(1)
save.Load()
check.equal({save.Level(), save.Best(1)}, {2, 3, 900}, "the best of each is kept, and a locked level is not won")

-- A file that cannot be read, or a folder in its place, is kept aside as it is. The game goes on from the save before
-- the last write, and starts afresh when there is none.
local whole = Quorril.LoadDataText(save.FILE)
local text = Quorril.LoadEncryptDataText(save.FILE)
assert(not whole:find("gold"), "the file is scrambled")
Drive.expectError("DecryptString Error " .. Drive.dataDir .. save.FILE .. " is not UTF-8")
Drive.expectError("the save cannot be read; it is kept as save.dat.unreadable-")
Quorril.SaveDataText(save.FILE, "not a save")
Drive.logs()
save.Load()
check.equal({save.Level(), save.Best(1)}, {2, 3, 500}, "the earlier save, from before the last win")
check.contains(Drive.logs(), "it is kept as save.dat.unreadable-1, and the game goes on from save.dat.earlier")
-- It is the save at once: a start after one that changed nothing goes on from it too.
save.Load()
check.equal({save.Level(), save.Best(1)}, {2, 3, 500}, "the earlier save, again")
assert(os.remove(Drive.dataDir .. save.FILE .. ".unreadable-1"))
assert(Quorril.DeleteFile(save.EARLIER) and Quorril.DeleteFile(save.FILE))
assert(Quorril.VerifyDir(Drive.dataDir .. save.FILE .. "/inside"))
check.equal(reloaded(), NEW, "a folder in the way")
save.Add("gold", 1)
check.equal({reloaded().gold, Quorril.IsDir(save.FILE .. ".unreadable-1/inside")}, {301, true})
assert(os.remove(Drive.dataDir .. save.FILE .. ".unreadable-1/inside"))
assert(os.remove(Drive.dataDir .. save.FILE .. ".unreadable-1"))
for number, broken in ipairs({
    "",
    "not a save",
    whole:sub(1, -10),
    Quorril.Game_EncryptString("[]"),
    Quorril.Game_EncryptString((text:gsub('"version":1', '"version":2'))),
    Quorril.Game_EncryptString((text:gsub('"gold":0', '"gold":"much"'))),
    Quorril.Game_EncryptString((text:gsub('"stars":3', '"stars":null'))),
}) do
    Quorril.SaveDataText(save.FILE, broken)
    Quorril.DeleteFile(save.EARLIER)
    check.equal(reloaded(), NEW, "broken file " .. number)
    save.Add("gold", 1)
    check.equal(reloaded().gold, 301)
    check.equal(Quorril.LoadDataText(save.FILE .. ".unreadable-" .. number), broken)
end

-- Counts past what the game gives are held at that, so that no screen shows one of 1e+308 keys.
local huge = text
for _, field in ipairs({'"keys":6', '"stars":3', '"score":900'}) do
    local replaced
    huge, replaced = huge:gsub(field, field:match('^"%l+":') .. "1e+308")
    assert(replaced == 1, field)
end
Quorril.SaveEncryptDataText(save.FILE, huge)
save.Load()
check.equal({save.Count("keys"), save.TotalStars(), select(2, save.Best(1))}, {tables.MOST_KEYS, 3, 999999999})

-- A count written as -0 is 0, also on the screen.
Quorril.SaveEncryptDataText(save.FILE, (text:gsub('"gold":0', '"gold":-0')))
save.Load()
check.equal(tostring(save.Count("gold")), "0")
save.Add("gold", 301)

-- While the save cannot be written, a purchase's record stays; the order is not delivered again when it can.
local obstacle = Drive.dataDir .. save.FILE
assert(os.remove(obstacle))
Quorril.VerifyDir(obstacle)
Drive.expectError("fail save file")
Drive.hostReply("buy_rst gold_1 ORDER-1 store receipt")
assert(Quorril.IsFileExists("bill/ORDER-1"))
assert(os.remove(obstacle))
Quorril.CheckBill()
check.equal({reloaded().gold, Quorril.IsFileExists("bill/ORDER-1")}, {501, false})
