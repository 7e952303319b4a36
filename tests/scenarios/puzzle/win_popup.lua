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

-- The contrast of two colours of 0 to 255, as legibility guidelines measure it: 1 for the same, 21 for black on white.
local function contrast(a, b)
    local function luminance(c)
        local sum = 0
        for i, weight in ipairs({0.2126, 0.7152, 0.0722}) do
            local v = c[i] / 255
            sum = sum + weight * (v <= 0.04045 and v / 12.92 or ((v + 0.055) / 1.055) ^ 2.4)
        end
        return sum
    end
    local high, low = math.max(luminance(a), luminance(b)), math.min(luminance(a), luminance(b))
    return (high + 0.05) / (low + 0.05)
end

-- On the screen, in the box of a star's score: its own colour, how many pixels show it, and the paper under it, the
-- colour that most of the box shows.
local function lettersAndPaper(star)
    local path = "WinPopup/Window/Targets/" .. star
    local color = Drive.look(path).color
    local own = {color.r * 255, color.g * 255, color.b * 255}
    local colours = Drive.colours(Drive.screenBox(Drive.find(path)))
    local letters = 0
    for _, c in ipairs(colours) do
        if math.abs(c[1] - own[1]) < 2 and math.abs(c[2] - own[2]) < 2 and math.abs(c[3] - own[3]) < 2 then
            letters = letters + c[4]
        end
    end
    return own, letters, colours[1]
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

-- The star that was not won keeps its score readable on the paper, in a colour of its own.
local own, letters, paper = lettersAndPaper(3)
assert(letters >= 100, "the third star's score is drawn in its own colour: " .. letters .. " pixels")
local ratio = contrast(own, paper)
assert(ratio >= 4.5, ("the third star's score stands out from the paper by %.2f : 1"):format(ratio))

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
