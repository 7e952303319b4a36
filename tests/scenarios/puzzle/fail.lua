-- Running out of moves, and playing on.
local check = Drive.import("check")
local levels = Drive.import("levels")

local ROCKET = 12
local FEW_MOVES = "641"

local function lose()
    Drive.await("ZANDROVE_PUZZLE_FAIL", 5)
    check.equal({Drive.puzzle().state, Drive.puzzle().moves}, {"OVER", 0})
end

levels.play(levels.THREE_ROWS, {shots = "RBGG", moves = 1})
Drive.shoot(90)
lose()
BubblePuzzle.ContinueGame(0)
lose()
BubblePuzzle.ContinueGame(2)
check.equal({Drive.puzzle().state, Drive.puzzle().moves}, {"PLAY", 2})
Drive.shoot(90)
Drive.shoot(90)
Drive.await("ZANDROVE_PUZZLE_CLEARED")
check.equal(Drive.puzzle().score, 640)

-- The last move may be a booster. A continue gives at most two rockets, each a move of its own.
levels.play(levels.THREE_ROWS, {moves = 1, bombs = 1})
BubblePuzzle.ClickUseBomb()
Drive.shoot(90)
lose()
BubblePuzzle.ContinueGame(3, 7)
Drive.seconds(1)
local puzzle = Drive.puzzle()
check.equal({puzzle.moves, puzzle.current.t, puzzle.next.t}, {5, ROCKET, ROCKET})
Drive.events()
Drive.shoot(80)
Drive.shoot(100)
check.equal({Drive.puzzle().moves, Drive.puzzle().current.t}, {3, 0})
check.equal(check.named(Drive.events(), "ZANDROVE_USEITEM"), {})
levels.expectNoStrays("after the rockets")

levels.play(levels.THREE_ROWS, {moves = 0})
lose()

-- An empty spinner level plays on.
levels.play({". . . . R R"}, {shots = "R", moves = 2, spinner = true})
Drive.shoot(90)
check.equal({Drive.board(), Drive.puzzle().state}, {{}, "PLAY"})

-- The player is warned on coming down to ten moves, but not on starting with them.
for moves, warned in pairs({[11] = true, [10] = false}) do
    Drive.sounds()
    levels.play(levels.THREE_ROWS, {shots = "G", moves = moves})
    BubblePuzzle.ContinueGame(0)
    Drive.shoot(90)
    check.equal(table.concat(Drive.sounds(), " "):find(FEW_MOVES) ~= nil, warned, moves .. " moves")
end
