-- Each tutorial holds the game until it is tapped away, and then leaves it ready for a shot.

local check = Drive.import("check")
local play = Drive.import("play")
local save = Import("game.save")

local RED, GREEN, PLAIN, RAINBOW = 0, 1, 0, 8

local LESSONS = {
    {level = 1, sweeps = true, loaded = {c = RED, t = PLAIN}},
    {level = 2, sweeps = true, loaded = {c = RED, t = PLAIN}},
    {level = 3, points = "Stand/Swap", loaded = {c = GREEN, t = PLAIN}},
    {level = 17, points = "Boosters/Rainbow", loaded = {c = RED, t = RAINBOW}},
}

local function place(path)
    local point = Drive.find(path).GO_worldPoint
    return ("%.3f, %.3f"):format(point.x, point.y)
end

local function brightness()
    local r, g, b = Drive.pixel(360, 800)
    return r + g + b
end

play.useTwoRowLevels(17, 20)
for _, lesson in ipairs(LESSONS) do
    local what = "level " .. lesson.level
    play.start(lesson.level)
    Drive.seconds(0.5)
    check.equal(play.shown("Tutorial/Place/Window"), true, what)
    local shaded = brightness()
    if lesson.sweeps then
        local before = place("Guide/ball")
        Drive.seconds(1)
        assert(play.shown("Guide/ball") and place("Guide/ball") ~= before, what .. ": the dots follow the finger")
    else
        check.equal(place("Tutorial/finger"), place(lesson.points), what .. ": the finger")
    end

    Drive.tap(lesson.points or "Tutorial/Layer")
    Drive.seconds(1)
    check.equal(play.shown("Tutorial"), false, what)
    assert(lesson.sweeps or brightness() > 1.5 * shaded, what .. ": the screen was shaded")
    local puzzle = Drive.puzzle()
    check.equal({puzzle.state, puzzle.shooter, puzzle.moves, puzzle.current}, {"PLAY", "Stay", 20, lesson.loaded}, what)
    Drive.shoot(90)
    check.equal(Drive.puzzle().moves, 19, what)
end
check.equal(save.Count("rainbow"), 0, "the lesson's booster is free")
