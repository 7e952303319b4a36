-- options: --calendar 2026-12-31T23:59:50
-- The scripts' calendar is the game's clock: the day's gold turns over at its midnight, whatever the machine's says.
local check = Drive.import("check")
local nav = Import("ui.nav")
local save = Import("game.save")
local tables = Import("game.tables")

local START = os.time({year = 2026, month = 12, day = 31, hour = 23, min = 59, sec = 50})
assert(math.abs(os.time() - (START + Drive.clock())) < 1, "os.time follows the game's clock")
check.equal({os.date("%Y-%m-%d %H:%M"), os.date("*t").year}, {"2026-12-31 23:59", 2026})
check.equal({os.date("!%Y-%m-%d", 86400), os.date("!*t", 0).year}, {"1970-01-02", 1970}, "a given time stays")
check.equal({save.Note("dailyGold"), save.Count("gold")}, {"2026-12-31", tables.STARTING_GOLD + tables.DAILY_GOLD},
            "the first screen paid the old year's gold")

Drive.waitFor(function() return os.date("%Y-%m-%d") == "2027-01-01" end, "midnight", 15)
check.equal(os.date("%H:%M"), "00:00")
Drive.events()
nav.GoTo("map")
check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
check.equal({save.Note("dailyGold"), save.Count("gold")},
            {"2026-12-31 2027-01-01", tables.STARTING_GOLD + 2 * tables.DAILY_GOLD}, "the new year pays again")
