-- The shooter's queue, and boosters in it.
local check = Drive.import("check")
local levels = Drive.import("levels")

local RED, GREEN, BLUE = 0, 1, 2
local BOMB, RAINBOW = 7, 8

local function queue()
    local puzzle = Drive.puzzle()
    return {puzzle.current.t == 0 and puzzle.current.c or "t" .. puzzle.current.t, puzzle.next.c}
end

-- A second swap finishes the first and swaps back.
levels.play(levels.THREE_ROWS, {shots = "RBG", bombs = 1, rainbows = 1})
Drive.tap("Stand/Swap")
check.equal(queue(), {BLUE, RED})
BubblePuzzle.CircleChange()
check.equal(queue(), {RED, BLUE})

check.equal(BubblePuzzle.ClickUseBomb(), -1, "while the queue moves")
Drive.seconds(0.5)
check.equal(BubblePuzzle.ClickUseRocket(), -1, "locked")
check.equal(BubblePuzzle.ClickUseBomb(), 0)
Drive.seconds(0.5)
check.equal(BubblePuzzle.ClickUseBomb(), -1, "loaded already")
check.equal(BubblePuzzle.ClickUseRainbow(), 0)
Drive.seconds(0.5)
BubblePuzzle.CircleChange()
check.equal(queue(), {"t" .. RAINBOW, BLUE})
Drive.tap("Controls/Cancel")
Drive.seconds(0.5)
check.equal(queue(), {RED, BLUE})
check.equal(check.named(Drive.events(), "ZANDROVE_USEITEM"), {})
levels.expectNoStrays("after a cancel")
BubblePuzzle.ClickItemCancel()
check.equal(Drive.puzzle().changing, false, "nothing to cancel")

-- A booster in flight cannot be cancelled, and leaves the queue as it was.
BubblePuzzle.ClickUseBomb()
Drive.shoot(90, false)
Drive.frames(3)
BubblePuzzle.ClickItemCancel()
check.equal(Drive.puzzle().current.t, BOMB)
Drive.seconds(2)
check.equal(queue(), {RED, BLUE})
check.equal(#Drive.board(), 22)
check.equal(BubblePuzzle.ClickUseBomb(), -2, "none left")
levels.expectNoStrays("after a bomb")

-- A queued colour that leaves the board is replaced.
levels.play({"G . . . R R"}, {shots = "RRR"})
Drive.shoot(90)
check.equal(queue(), {GREEN, GREEN})

-- A button shows its lock, that it is free, its stock, or that there is none.
local function marks(button)
    local shown = {}
    for _, mark in ipairs({"LOCK", "UNLIMIT", "COUNT", "ADD"}) do
        shown[#shown + 1] = Drive.shown(Drive.find("Boosters/" .. button .. "/" .. mark)) and mark or nil
    end
    return table.concat(shown, " ")
end
-- A locked one shows its booster faded under the lock.
local function picture(button)
    local look = Drive.look("Boosters/" .. button)
    return look.sprite .. (look.color.a < 1 and " faded" or "")
end
for index, expected in pairs({[26] = "COUNT LOCK", [27] = "COUNT UNLIMIT", [28] = "COUNT ADD"}) do
    levels.play(levels.THREE_ROWS, {index = index, rainbows = 2})
    check.equal(marks("Rainbow") .. " " .. marks("Bomb"), expected, "level " .. index)
    check.equal(picture("Bomb"), index < 27 and "BBL-ITEM-BOMB faded" or "BBL-ITEM-BOMB", "level " .. index)
end

-- Four misses in a row bring the radish, but only for a booster that is running short.
local SPIKED = {"R Y Y Y spike Y"}
levels.play(SPIKED, {index = 40, bombs = 3, rockets = 3, rainbows = 3})
for _ = 1, 6 do
    Drive.shoot(90)
end
check.equal(Drive.shown(Drive.find("Radish")), false)
levels.play(SPIKED, {index = 40})
for miss = 1, 4 do
    Drive.shoot(90)
    check.equal(Drive.shown(Drive.find("Radish")), miss == 4)
end
check.near(Drive.await("ZANDROVE_RADISH_REWARD"), 21002, 1)
