-- options: --calendar 2300-06-01T12:00:00
-- A calendar past 2262, where nanoseconds since 1970 overflow 64 bits, reads as itself and pays the day's gold.
local check = Drive.import("check")
local save = Import("game.save")

check.equal({os.date("%Y-%m-%d %H:%M"), os.date("*t").year}, {"2300-06-01 12:00", 2300})
check.equal(save.Note("dailyGold"), "2300-06-01")
