-- The gold that the game gives: a new player's, once a day, and for the stars of a win, shown on the win popup.

local check = Drive.import("check")
local play = Drive.import("play")
local nav = Import("ui.nav")
local save = Import("game.save")
local tables = Import("game.tables")

local WON_STAR = "addons/textures/BIGSTAR-01"

local function visitMap()
    Drive.events()
    nav.GoTo("map")
    check.equal(Drive.await("SCENE_LOAD_FINISHED"), "map")
    Drive.seconds(1)
end

local function reloaded()
    save.Load()
    return save.Count("gold")
end

-- The first screen was the map.
local firstDay = tables.STARTING_GOLD + tables.DAILY_GOLD
check.equal({tables.STARTING_GOLD, tables.DAILY_GOLD, reloaded()}, {300, 50, firstDay}, "a new player's first day")
visitMap()
check.equal(reloaded(), firstDay, "the same day pays nothing more")
save.SetNote("dailyGold", "2000-01-01")
visitMap()
check.equal(reloaded(), firstDay + tables.DAILY_GOLD, "another day pays again")
visitMap()
check.equal(reloaded(), firstDay + tables.DAILY_GOLD)

-- Each star is paid for once: the first win pays for its stars, and the same stars again pay nothing.
-- Returns the clock when the popup is first shown.
local function win()
    Drive.shoot(90)
    Drive.shoot(90, false)
    Drive.waitFor(function() return play.shown("WinPopup") end, "the win popup")
    return Drive.clock()
end

local function barStars()
    local count = 0
    for star = 1, 3 do
        count = count + (Drive.shown(Drive.find("Hud/Stars/STAR-" .. star)) and 1 or 0)
    end
    return count
end

local function popupStars()
    local count = 0
    for slot = 1, 3 do
        count = count + (Drive.look("WinPopup/Window/Stars/" .. slot).texture == WON_STAR and 1 or 0)
    end
    return count
end

play.useTwoRowLevels(5, 5)
play.start(4)
local gold = save.Count("gold")
local opened = win()
local stars = barStars()
assert(stars >= 1, "the level is won with stars")
check.equal(save.Count("gold"), gold + 10 * stars, "the win pays for its stars")
Drive.waitFor(function() return play.shown("WinPopup/Window/Reward") end, "the reward", 3)
assert(Drive.clock() - opened < 2.5, "the popup is done in about two seconds")
check.equal({popupStars(), Drive.look("WinPopup/Window/Reward/Label").text}, {stars, "+" .. 10 * stars},
            "the popup agrees with the bar, and shows the reward")

Drive.tap("WinPopup/Window/Retry")
play.pressPlay()
gold = save.Count("gold")
win()
Drive.tap("WinPopup/Backdrop")
check.equal({popupStars(), play.shown("WinPopup/Window/Reward/Icon")}, {stars, false},
            "a tap completes the stars at once, and a replay with no new star pays nothing")
check.equal(reloaded(), gold)

-- A popup opened again only shows what was paid.
nav.Close(Drive.find("WinPopup").GO_self)
nav.Open("puzzle.win", {level = 4, stars = 3, score = 9000, best = 0, reward = 30})
Drive.seconds(2)
check.equal({reloaded(), Drive.look("WinPopup/Window/Reward/Label").text}, {gold, "+30"})
