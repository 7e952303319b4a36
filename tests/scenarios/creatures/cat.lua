local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    r g b r g b r g b r
     b r g b r g b r g
    . . . . C . . . . .
]]

-- It fogs on every third move, and counts only the others toward its jump.
Drive.setMonster(garden.CAT, 40, 3, 3, 0)
garden.level(BOARD)
for move, expected in ipairs({{0, false}, {0, false}, {1, false}, {nil, true}}) do
    garden.pass()
    check.equal(garden.heard(garden.JUMP_SOUND), expected[2], "jumps on move " .. move)
    if expected[1] then
        check.equal(#garden.all(garden.FOG), expected[1], "fogs after move " .. move)
    end
end

-- Rounds below 1 are never due, and a shot two cells away does not hurt.
Drive.setMonster(garden.CAT, 40, 0, -1, 0)
garden.restart(BOARD, "Cat/CAT", 40)
garden.play(garden.rings(2))
check.equal({garden.place(garden.creature()), garden.creature().life, garden.all(garden.FOG)}, {"4,2", 40, {}})
garden.chaseAway("Cat/CAT")
garden.restart(BOARD, "Cat/CAT", 40)

-- The cover that it flies out of goes with its cell.
garden.level(BOARD, {covers = {{x = 4, y = 2, t = garden.ROPE}}})
local count = Drive.widgetCount()
garden.play(garden.rings(1))
check.equal({garden.all(garden.ROPE), Drive.widgetCount()}, {{}, count}, "a shot more and a web less")

-- So does a creator, here one that has no neighbour to wander to.
garden.level("r g . . C . . . . .", {creators = {{x = 4, y = 0, t = garden.BEE}}})
count = Drive.widgetCount()
Drive.hitCreature(4, 0)
garden.play(garden.cell(9, 0))
check.equal({garden.all(garden.BEE), Drive.widgetCount()}, {{}, count}, "a shot more and a bee less")

-- It falls with everything else when the level is won.
garden.level("C . . . r r . . . .")
garden.play(garden.cell(4, 1), garden.RED)
check.equal({Drive.puzzle().state, Drive.creatures()}, {"FINAL", {}})

-- It also falls when there is no free cell to fly to.
Drive.setMonster(garden.WORM, 40, 0, 0, 0)
garden.level([[
    g b g b g b g b g b
     . . . . . . . . .
    . W . . . . . . . .
     . . . . . . . . .
    . . . r r . . . . .
     . . . C . . . . .
]])
garden.play(garden.cell(5, 4), garden.RED)
check.equal({#Drive.creatures(), garden.creature().t}, {1, garden.WORM})

-- Cut loose it flies to another place, but under a cover it falls.
local HANGING = [[
    g b g b r r g b g b
     . . . . r . . . .
    . . . . . r . . . .
     . . . . . r . . .
    . . . . . . C . . .
]]
garden.level(HANGING)
garden.play(garden.cell(3, 1), garden.RED)
check.equal({garden.creature().life, garden.creature().y <= 1}, {40, true})
garden.level(HANGING, {covers = {{x = 6, y = 4, t = garden.FOG}}})
garden.play(garden.cell(3, 1), garden.RED)
check.equal(Drive.creatures(), {})
garden.restart(BOARD, "Cat/CAT", 40)
