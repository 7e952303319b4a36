local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    g b g r b r g r b g
     . . . . . . . . .
    . . . . N . . . . .
]]
local BELOW = garden.cell(4, 4)

local function shields()
    local count = 0
    for i = 1, 8 do
        count = count + Drive.look("SHIELD/sh-" .. i).color.a
    end
    return count
end

local function start(life, castRound, shieldCount)
    Drive.setMonster(garden.SNAKE, life, castRound, 0, shieldCount)
    garden.restart(BOARD, "Snake/SNAKE", life)
    Drive.seconds(0.2)
end

-- However the ring stands, it throws a plain shot back and loses one shield.
for step = 0, 4 do
    start(40, 0, 6)
    Drive.seconds(step)
    local cell = garden.play(BELOW)
    check.equal({garden.creature().life, shields(), garden.at(cell)}, {40, 5}, "after " .. step .. " s")
end

-- It counts toward a new shield only while one is broken.
start(40, 2, 6)
garden.pass()
garden.play(BELOW)
check.equal(shields(), 5)
garden.pass()
check.equal(shields(), 6)

-- A shield may grow back while it still flashes, and the one that broke first comes first.
start(40, 1, 6)
garden.play(BELOW)
check.equal(shields(), 6)
start(40, 3, 6)
local function broken()
    local indexes = {}
    for i = 1, 6 do
        indexes[#indexes + 1] = Drive.look("SHIELD/sh-" .. i).color.a == 0 and i or nil
    end
    return indexes
end
garden.play(BELOW)
local first = broken()[1]
-- The ring turns by one shield in five seconds.
Drive.seconds(25)
garden.play(BELOW)
check.equal(#broken(), 2)
garden.pass()
assert(#broken() == 1 and broken()[1] ~= first)

-- A bomb breaks the shield in its way, and hurts all the same.
start(40, 0, 6)
garden.fireBomb(BELOW)
check.equal({garden.creature().life, shields()}, {20, 5})

-- The number of shields stays within what it has.
start(40, 0, 99)
check.equal(shields(), 8)
start(40, 0, -1)
check.equal(shields(), 0)
garden.play(BELOW)
check.equal(garden.creature().life, 20)
garden.play(garden.rings(2))
Drive.await("ZANDROVE_PUZZLE_CLEARED")
check.equal(Drive.creatures(), {})
start(40, 0, 6)
check.equal(shields(), 6)

-- A shot that is in flight when the level is won still has its turn.
start(20, 0, 0)
Drive.shoot(60, false)
Drive.hitCreature(4, 2)
Drive.await("ZANDROVE_PUZZLE_CLEARED")
