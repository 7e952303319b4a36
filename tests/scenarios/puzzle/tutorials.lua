-- What closing each tutorial step does to the puzzle.
local check = Drive.import("check")
local levels = Drive.import("levels")

local CASES = {
    {index = 1, step = 0, current = {c = 0, t = 0}},
    {index = 2, step = 0, current = {c = 0, t = 0}},
    {index = 3, step = 0, current = {c = 2, t = 0}},
    {index = 17, step = 2, current = {c = 0, t = 8}},
    {index = 27, step = 2, current = {c = 0, t = 7}},
    {index = 37, step = 2, current = {c = 0, t = 12}},
}

for _, case in ipairs(CASES) do
    local what = "level " .. case.index
    Drive.events()
    levels.play(levels.THREE_ROWS, {shots = "RB", index = case.index})
    check.equal(Drive.await("ZANDROVE_INIT_TUTORIAL", 0), case.step, what)
    Drive.seconds(1)
    check.equal(Drive.shown(Drive.find("ball")), case.index <= 2, what .. ", the guide")

    Drive.events()
    Drive.press(Drive.aimPoint(90))
    Drive.frames(2)
    Drive.release()
    Drive.seconds(1)
    local events, puzzle = Drive.events(), Drive.puzzle()
    check.equal(#check.named(events, "ZANDROVE_FINGER_CLOSE"), 1, what)
    local ready = case.step == 0 and {"ZANDROVE_PUZZLE_READY", 100} or nil
    check.equal(check.named(events, "ZANDROVE_PUZZLE_READY"), {ready})
    check.equal({puzzle.state, puzzle.moves, puzzle.current}, {"PLAY", 20, case.current}, what)

    -- The booster that a level teaches costs nothing.
    Drive.shoot(90)
    check.equal(check.named(Drive.events(), "ZANDROVE_USEITEM"), {}, what)
end
