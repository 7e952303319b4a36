-- The score reaches the scripts as the text that the board shows, and the screen reads every score back from it, from
-- none to the most that the count holds.
local check = Drive.import("check")
local levels = Drive.import("levels")
local screen = Import("puzzle.screen")

local MOST = 2147483647

levels.play(levels.THREE_ROWS)
local texts = {}
for index, score in ipairs({0, 7, 999, 1000, 1640, 99999, 100000, 999999, 1000000, 12345678, MOST}) do
    Drive.setScore(score)
    texts[index] = BubblePuzzle.GetPopComboScore()
    check.equal(screen.ScoreOf(texts[index]), score, texts[index])
end
check.equal(texts[4] .. " " .. texts[#texts], "1,000 2,147,483,647")
