local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    r g b r g b r g b r
     . . . . . . . . .
    . W . . . . . . . .
     . . . . . . . . .
    r g . . . . . . . .
]]

local function countRow(y)
    local count = 0
    for x = 0, 9 do
        count = count + (garden.at({x = x, y = y}) and 1 or 0)
    end
    return count
end

-- It lays into the free cells two rows below, as many as there are.
Drive.setMonster(garden.WORM, 40, 1, 0, 5)
garden.level(BOARD)
local fillers = #garden.all(garden.FILLER)
garden.pass()
check.equal(countRow(4), 2 + 1 + 5)
garden.pass()
check.equal(countRow(4), 10)

-- Killed while laying, it leaves no bubble hidden or in the air.
Drive.setMonster(garden.WORM, 20, 1, 0, 8)
garden.restart(BOARD, "Worm/WORM", 20)
garden.fire(garden.outOfReach)
Drive.hitCreature(1, 2)
garden.rest()
for x = 0, 9 do
    check.near(Drive.find(("bubble[%d,4]"):format(x)):GO_GetScale(), 1)
end

-- A shot two rings away hurts it, and it slides to the only side that has room.
Drive.setMonster(garden.WORM, 40, 0, 0, 0)
garden.restart(BOARD, "Worm/WORM", 40)
garden.play(garden.rings(2))
local worm = garden.creature()
assert(worm.x >= 3 and worm.x <= 5 and worm.y == 2, garden.place(worm))
check.equal({worm.life, #garden.all(garden.FILLER), garden.at({x = 1, y = 2}).t}, {20, fillers, garden.FILLER})

-- Its three rows go with it, and what hung from them falls.
garden.play(garden.rings(2))
check.equal({Drive.creatures(), #Drive.board()}, {{}, 10})
garden.restart(BOARD, "Worm/WORM", 40)

-- It lays before the level is tested, and so undoes a clear.
Drive.setMonster(garden.WORM, 40, 1, 0, 2)
garden.level([[
    # # # # # # # # # #
     # # # # # # # # #
    . . . . . . . . . .
     . W . . . . . . .
    . . . . . . . . . .
     . . . . . . . r r
]])
garden.play(garden.cell(6, 5), garden.RED)
check.equal({Drive.puzzle().state, #garden.all(garden.PLAIN)}, {"PLAY", 2})
