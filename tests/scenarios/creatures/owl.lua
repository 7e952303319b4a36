local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    g b g # # # # g b g
     . . # . . # . . .
    . . # . O . # . . .
     . . # . . # . . .
    . . . r r . . . . .
]]
local STARS = "PS_StunSleepy(Clone)"

local function isDizzy()
    local stars = Drive.shown(Drive.find(STARS))
    check.equal(Drive.look("Owl/OWL").sprite, stars and "spell-03" or "idle-01")
    return stars
end

local function stun()
    garden.play(garden.cell(2, 5), garden.RED)
    assert(isDizzy())
end

-- It claims all around it from the start. A calm owl takes no harm, and claims the shot.
Drive.setMonster(garden.OWL, 40, 0, 0, 0)
garden.level(BOARD)
check.equal(#garden.creature().claims, 11)
garden.play(garden.rings(2), garden.GREEN)
check.equal({garden.creature().life, #garden.creature().claims, isDizzy()}, {40, 12, false})

-- A pop of its bubbles stuns it until it has been hurt once.
stun()
garden.pass()
assert(isDizzy())
garden.play(garden.rings(2))
check.equal({garden.creature().life, isDizzy()}, {20, false})
garden.play(garden.rings(2))
check.equal(garden.creature().life, 20)

-- Left while stunned, it comes back calm.
garden.restart(BOARD, "Owl/OWL", 40)
stun()
garden.restart(BOARD, "Owl/OWL", 40)
garden.play(garden.rings(2))
check.equal({garden.creature().life, isDizzy()}, {40, false})

-- Above the screen it forgets a pop of its bubbles, and is calm when it comes into view.
garden.level(BOARD:gsub("%. %. %. r r", "# # # r r") .. ("# . . . . . . . .\n"):rep(8) .. "b b")
garden.play(garden.cell(4, 5), garden.RED)
garden.play(garden.cell(2, 13), garden.BLUE)
garden.pass()
assert(not isDizzy())

-- Lightning does not hurt a calm owl, but a bomb does.
garden.level([[
    g b g # # # # g b g
     # # # . . # . . .
    . ! # . O . # . . .
]], {bombs = 9})
garden.play(garden.rings(1, {x = 1, y = 2}))
check.equal({garden.creature().life, garden.all(5)}, {40, {}})
garden.fireBomb(garden.rings(2))
check.equal(garden.creature().life, 20)

-- Its death ends its claims and its stars, and wins the level.
Drive.setMonster(garden.OWL, 20, 0, 0, 0)
garden.restart(BOARD, "Owl/OWL", 20)
stun()
Drive.hitCreature(4, 2)
check.equal({Drive.creatures(), garden.all(garden.FILLER), Drive.shown(Drive.find(STARS))}, {{}, {}, false})
Drive.await("ZANDROVE_PUZZLE_CLEARED")
garden.restart(BOARD, "Owl/OWL", 20)
