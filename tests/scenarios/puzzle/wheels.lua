-- A wheel turns at its own pace, so also while a shot flies or parks. The red shot goes straight up, to (4, 3).
local check = Drive.import("check")
local levels = Drive.import("levels")

local CASES = {
    {"a shot whose cell is taken falls", "None",
     {"Y Y Y Y Y Y", " . . . G G", ". . . . B+wheel P"},
     {"Y Y Y Y Y Y", " . . . . G", ". . . . B+wheel G", " . . . . P"}},
    {"a shot that is carried on matches where it arrives", "Park",
     {"Y Y Y Y Y Y", " . . G G G G", ". . R R P B+wheel"},
     {"Y Y Y Y Y Y", " . . G G P G", ". . . . . B+wheel G"}},
    {"a bomb that is dropped does not burst", "Park",
     {". Y . Y", " . Y . G", ". Y . . B+wheel", " . Y"},
     {". Y . Y", " . Y", ". Y", " . Y"}, bombs = 1},
}

for _, case in ipairs(CASES) do
    local what, moment, before, after = unpack(case)
    -- An empty fifth row makes the top row a long one.
    before[4], before[5] = before[4] or "", ""
    levels.play(before, {shots = "RY", bombs = case.bombs})
    BubblePuzzle.ClickUseBomb()
    Drive.shoot(90, false)
    Drive.waitFor(function() return Drive.puzzle().shooter == moment end, what)
    Drive.turnWheels()
    Drive.waitFor(function() return Drive.puzzle().resting end, what)
    check.equal({Drive.puzzle().moves, Drive.puzzle().current.t}, {19, 0}, what)
    levels.expect(after, what)
    levels.expectNoStrays(what)
end
