-- The win popup says why each star came: the score of each star under it, lit once won, how many points the first
-- missed star wanted, and the clear bonus as a line of its own while the score counts it in.
local check = Drive.import("check")
local play = Drive.import("play")
local nav = Import("ui.nav")

local LIT = {r = 255, g = 232, b = 102}

local function targets()
    local shown = {}
    for star = 1, 3 do
        local look = Drive.look("WinPopup/Window/Targets/" .. star)
        local color = look.color
        local lit = math.abs(color.r * 255 - LIT.r) < 2 and math.abs(color.g * 255 - LIT.g) < 2
        shown[star] = look.text .. (lit and " lit" or "")
    end
    return shown
end

local function text(path)
    return Drive.look("WinPopup/Window/" .. path).text
end

local function grouped(number)
    return (tostring(number):reverse():gsub("%d%d%d", "%0,"):reverse():gsub("^,", ""))
end

-- Stars at 100, 1,000 and 100,000; two shots win with three moves left, each worth 500.
play.useTwoRowLevels(5, 5)
play.start(4)
Drive.shoot(90)
Drive.shoot(90, false)
Drive.waitFor(function() return play.shown("WinPopup") end, "the win popup")
local score = Drive.puzzle().score
check.equal(BubblePuzzle.GetClearBonus(), 3 * 500, "the bonus of three moves")
local played = score - 3 * 500
check.equal({text("Score"), targets()}, {grouped(played), {"100", "1,000", "100,000"}},
            "the score without the bonus at first, and no star lit yet")
check.equal(text("Bonus"), "Clear bonus for unused moves: +1,500")
assert(play.shown("WinPopup/Window/Bonus"), "the bonus line while it is counted")

Drive.seconds(0.7)
local counting = tonumber((text("Score"):gsub(",", "")))
assert(counting > played and counting < score, "the score counts the bonus in: " .. counting)

Drive.seconds(2)
local wanted = grouped(100000 - score) .. " more for the third star"
check.equal({text("Score"), targets(), text("Missed")}, {grouped(score), {"100 lit", "1,000 lit", "100,000"}, wanted})

-- A tap sets it all at once; three stars leave nothing missed, and a win without unused moves has no bonus line.
nav.Close(Drive.find("WinPopup").GO_self)
nav.Open("puzzle.win",
         {level = 1, stars = 3, score = 5500, best = 0, reward = 0, targets = {500, 1000, 5500}, bonus = 0})
Drive.frames(3)
Drive.tap("WinPopup/Backdrop")
check.equal({text("Score"), targets(), play.shown("WinPopup/Window/Missed"), play.shown("WinPopup/Window/Bonus")},
            {"5,500", {"500 lit", "1,000 lit", "5,500 lit"}, false, false}, "three stars and no bonus")
nav.Close(Drive.find("WinPopup").GO_self)
nav.Open("puzzle.win",
         {level = 1, stars = 1, score = 5410, best = 0, reward = 0, targets = {500, 5500, 8000}, bonus = 0})
Drive.frames(3)
Drive.tap("WinPopup/Backdrop")
check.equal({targets(), text("Missed")}, {{"500 lit", "5,500", "8,000"}, "90 more for the second star"})
