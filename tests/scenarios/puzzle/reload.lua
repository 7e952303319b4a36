-- Nothing of a level reaches into the one that replaces it, at whatever moment that happens.
local check = Drive.import("check")
local levels = Drive.import("levels")

local BOARD = {"Y . . . R", " . . . . R", ". . . . R G wing:B coin"}
local SETUP = {shots = "RY", moves = 9, bombs = 1}

local function expectFresh(picture, moves, what)
    Drive.waitFor(function() return Drive.puzzle().resting end, what, 5)
    Drive.events()
    Drive.seconds(3)
    local puzzle = Drive.puzzle()
    check.equal({puzzle.state, puzzle.shooter, puzzle.moves, puzzle.score}, {"PLAY", "Stay", moves, 0}, what)
    check.equal(check.named(Drive.events(), "ZANDROVE_PUZZLE_CLEARED"), {}, what)
    check.equal({Drive.shown(Drive.find("Rabbit")), Drive.look("Rabbit").color.a}, {true, 1}, what)
    levels.expect(picture, what)
    levels.expectNoStrays(what)
    Drive.shoot(90)
    check.equal(Drive.puzzle().moves, moves - 1, what)
end

-- Through the flight, the pops, the drops and the wing's flight; with a plain shot and with a booster.
for frames = 0, 100, 4 do
    levels.play(BOARD, SETUP)
    if frames % 8 == 0 then
        BubblePuzzle.ClickUseBomb()
    end
    Drive.shoot(90, false)
    Drive.frames(frames)
    BubblePuzzle.LoadLevel(1)
    expectFresh(BOARD, 9, frames .. " frames after a shot")
end

-- Through the celebration, the last drop, the bonus and the mascot's leaving.
local WON = {"wood:1 . . . R R"}
for tenths = 0, 54, 6 do
    levels.play(WON, SETUP)
    Drive.shoot(90)
    Drive.seconds(tenths / 10)
    BubblePuzzle.LoadLevel(1)
    expectFresh(WON, 9, tenths / 10 .. " s after a win")
end

-- After the last move the queue moves up hidden, and its widgets are the first that the next board gets.
levels.play(levels.THREE_ROWS, {shots = "Y", moves = 1})
local function placesOfTopRow()
    local places = {}
    for x = 0, 9 do
        places[#places + 1] = {Drive.screenPoint(Drive.find(("bubble[%d,0]"):format(x)))}
    end
    return places
end
local places = placesOfTopRow()
Drive.shoot(90, false)
Drive.waitFor(function() return Drive.puzzle().changing end)
levels.play(levels.THREE_ROWS)
check.equal(placesOfTopRow(), places, "after a reload on the last move")

levels.play(BOARD, SETUP)
BubblePuzzle.CircleChange()
BubblePuzzle.LoadLevel(1)
BubblePuzzle.LoadLevel(1)
expectFresh(BOARD, 9, "twice in a frame")

-- A finger hurries the board's slide, but nothing that comes after it.
for _, stop in ipairs({Drive.release, BubblePuzzle.ClearBubbleBoard}) do
    BubblePuzzle.LoadLevel(1)
    Drive.press(Drive.aimPoint(90))
    Drive.frames(4)
    check.equal(Drive.puzzle().timeScale, 2)
    stop()
    Drive.frames(2)
    check.equal(Drive.puzzle().timeScale, 1)
end
Drive.release()

levels.play(BOARD, SETUP)
Drive.shoot(60, false)
BubblePuzzle.ClearBubbleBoard()
Drive.seconds(3)
check.equal({Drive.board(), Drive.widgetCount(), Drive.puzzle().shooter}, {{}, 0, "None"})

-- From inside the puzzle's own events.
local screen = Import("puzzle.screen")
local onEvent = screen.OnEvent
for _, event in ipairs({"PUZZLE_READY", "USEITEM", "GAINSTAR", "PUZZLE_CLEARSTART", "PUZZLE_CLEARED", "PUZZLE_FAIL"}) do
    local reloaded = false
    local picture = event == "PUZZLE_FAIL" and levels.THREE_ROWS or WON
    local moves = event == "PUZZLE_FAIL" and 1 or 9
    levels.play(picture, {moves = moves, bombs = 1})
    screen.OnEvent = function(self, name, ...)
        if name == "ZANDROVE_" .. event and not reloaded then
            reloaded = true
            return BubblePuzzle.LoadLevel(1)
        end
        onEvent(self, name, ...)
    end
    if event == "PUZZLE_READY" then
        BubblePuzzle.LoadLevel(1)
    else
        BubblePuzzle.ClickUseBomb()
        Drive.shoot(90, false)
    end
    Drive.waitFor(function() return reloaded end, event)
    screen.OnEvent = onEvent
    expectFresh(picture, moves, "in " .. event)
end

-- A record far outside the level is left out, and moves nothing else.
Drive.expectError("out of range")
for _, row in ipairs({10001, -10001, 2147483647}) do
    local record = ('{"x":1,"y":%d,"c":3,"t":10},'):format(row)
    Drive.level((levels.package(levels.THREE_ROWS):gsub('"bubbles":%[', "%0" .. record)))
    levels.expect(levels.THREE_ROWS, "a record in row " .. row)
end

-- The screen may be left while the queue moves and bubbles pop.
Drive.shoot(90, false)
Drive.waitFor(function() return Drive.puzzle().changing end)
screen.Leave()
Drive.seconds(3)
check.equal({Drive.puzzle(), BubblePuzzle.ClickUseBomb(), BubblePuzzle.GetPopComboScore()}, {nil, -1, nil})
levels.play(BOARD, SETUP)
expectFresh(BOARD, 9, "on a new screen")
