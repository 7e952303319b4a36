local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    r g b r g b r g b r
     b r g b r g b r g
    . . . . B . . . . .
]]

Drive.setMonster(garden.SPARROW, 40, 2, 0, 0)
garden.level(BOARD)
garden.pass()
check.equal(garden.place(garden.creature()), "4,2")
garden.fire(garden.outOfReach)
local before = Drive.board()
garden.rest()
local sparrow = garden.creature()
for _, bubble in ipairs(before) do
    if garden.place(bubble) == garden.place(sparrow) then
        check.equal({bubble.t, garden.at({x = 4, y = 2}).c}, {garden.PLAIN, bubble.c}, "they have traded places")
    end
end
check.equal(#Drive.board(), #before)

-- Killed while it spreads its wings, it swaps nothing.
Drive.setMonster(garden.SPARROW, 20, 1, 0, 0)
garden.restart(BOARD, "Sparrow/SPARROW", 20)
garden.fire(garden.outOfReach)
Drive.hitCreature(4, 2)
garden.rest()
check.equal({Drive.creatures(), #garden.all(garden.PLAIN), garden.at({x = 4, y = 2})}, {{}, 20})

Drive.setMonster(garden.SPARROW, 40, 3, 0, 0)
garden.restart(BOARD, "Sparrow/SPARROW", 40)
garden.chaseAway("Sparrow/SPARROW")
garden.restart(BOARD, "Sparrow/SPARROW", 40)
