-- Three rows are cleared by three shots: pops, combos and the bonus for unused moves add up.
local check = Drive.import("check")
local levels = Drive.import("levels")

local function swapShown()
    return Drive.shown(Drive.find("Shooter/Stand/Swap/Arrows"))
end

levels.play(levels.THREE_ROWS, {shots = "RBG", moves = 5})
check.equal({Drive.await("ZANDROVE_PUZZLE_READY")}, {700})
assert(swapShown(), "the swap arrows during play")
check.equal({Drive.puzzle().current, Drive.puzzle().next}, {{c = 0, t = 0}, {c = 2, t = 0}})

Drive.shoot(90)
check.equal(BubblePuzzle.GetPopComboScore(), "110")
Drive.shoot(90)
check.equal(BubblePuzzle.GetPopComboScore(), "310")
Drive.shoot(90)
Drive.await("ZANDROVE_PUZZLE_CLEARSTART")
Drive.await("ZANDROVE_PUZZLE_CLEARED")
check.equal(BubblePuzzle.GetPopComboScore(), "1,640")
check.equal({Drive.puzzle().state, Drive.puzzle().moves}, {"FINAL", 0})
assert(not swapShown(), "the swap arrows around the empty basket")
levels.expectNoStrays("after the bonus")

-- A level is won once, whatever the scripts do next.
Drive.events()
BubblePuzzle.ClickGameStart()
Drive.seconds(4)
check.equal(check.named(Drive.events(), "ZANDROVE_PUZZLE_CLEARSTART"), {})

-- A golden key is the whole goal, and what is left falls.
levels.play({"G G G G G key G G G R"}, {shots = "R", moves = 1})
Drive.shoot(90)
Drive.await("ZANDROVE_PUZZLE_CLEARED")
check.equal(Drive.board(), {})
levels.expectNoStrays("after the last drop")

-- A wheel drops the last colour bubble between turns, also while a booster is loaded.
levels.play({
    "wood:1 . . . . . . . .",
    "R wood:1+wheel . . . . . . . .",
}, {moves = 2, bombs = 1})
check.equal(BubblePuzzle.ClickUseBomb(), 0)
Drive.await("ZANDROVE_PUZZLE_CLEARED", 25)
assert(not swapShown(), "the swap arrows after a win with a booster loaded")

-- A level without colours has red bonus bubbles.
Drive.level((levels.package({". . . . R R"}, {shots = "R", moves = 5}):gsub('"color":%b[]', '"color":[]')))
Drive.shoot(90)
Drive.await("ZANDROVE_PUZZLE_CLEARED")
check.equal(Drive.puzzle().score, 30 + 4 * 500)

-- Skipping gives the score of the bubbles in the air and of those still to come, once.
levels.play({". . . . R R"}, {shots = "R", moves = 9})
Drive.shoot(90)
Drive.waitFor(function() return Drive.puzzle().moves == 5 end, "the third bonus bubble")
Drive.events()
Drive.skipBonus()
Drive.seconds(3)
check.equal({Drive.puzzle().score, #check.named(Drive.events(), "ZANDROVE_PUZZLE_CLEARED")}, {30 + 8 * 500, 1})
levels.expectNoStrays("after a skip")
