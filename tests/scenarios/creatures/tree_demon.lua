local check = Drive.import("check")
local garden = Drive.import("creatures")

-- The tree can reach only the two red bubbles. The blue one hangs from its roots, beyond a stone.
local BOARD = [[
    g b g # # # # g b g
     . . # . . . . . .
    . . # . T . . . . .
     . . # . . # . . .
    . . . r r # . . . .
     . . . . . # . . .
    . . . . . . b . . .
]]
local ARM = "HAND/Size-%d/Hip"

local function armsOut()
    local count = 0
    for hand = 1, 8 do
        local arm = Drive.look(ARM:format(hand))
        count = count + ((arm.width > 2 and arm.color.a > 0) and 1 or 0)
    end
    return count
end

local function start(life, hands)
    Drive.setMonster(garden.TREE, life, 1, 0, hands)
    garden.restart(BOARD, "TreeDemon/TREE", life)
    check.equal({garden.creature().claims, armsOut(), Drive.look(ARM:format(1)).color.a}, {{}, 0, 1})
end

-- It grabs until its hands are full. A shot within reach does not hurt it.
start(60, 1)
garden.pass(2)
check.equal({#garden.creature().claims, armsOut()}, {1, 1})
garden.play(function(cell) return cell.y == 5 and cell.x < 5 end, garden.GREEN)
check.equal(garden.creature().life, 60)

-- Each held bubble that pops is a hit, and frees its hand.
start(60, 2)
garden.pass(2)
check.equal(#garden.creature().claims, 2)
garden.play(garden.cell(3, 5), garden.RED)
garden.rest()
check.equal({garden.creature().life, garden.creature().claims, armsOut()}, {20, {}, 0})

-- A hand that is still flashing when the level is left is free in the next.
start(60, 1)
garden.pass()
garden.fire(garden.cell(3, 5), garden.RED)
start(60, 1)
garden.pass()
check.equal(#garden.creature().claims, 1)

-- A held bubble that goes without a pop frees its hand too.
start(60, 2)
garden.pass(2)
Drive.respawn(3, 4, garden.GREEN)
garden.pass()
check.equal({garden.creature().life, #garden.creature().claims}, {60, 2})

-- A bomb hurts it at any time.
start(60, 0)
garden.fireBomb(function(cell) return cell.y > 2 and garden.distance(cell, {x = 3, y = 4}) == 1 end)
check.equal(garden.creature().life, 60, "three rings away")
garden.fireBomb(garden.rings(2))
check.equal(garden.creature().life, 40)

-- Killed in the middle of a match, it lets go, the turn drops what hung from it, and the level is won.
start(20, 2)
garden.pass(2)
local degrees = garden.aim(garden.cell(3, 5)).degrees
Drive.setShot(garden.RED)
Drive.shoot(degrees, false)
Drive.waitFor(function() return #Drive.creatures() == 0 end, "its death")
check.equal({garden.all(garden.FILLER), Drive.puzzle().state}, {{}, "PLAY"})
assert(not garden.at({x = 6, y = 6}), "the blue bubble falls")
Drive.await("ZANDROVE_PUZZLE_CLEARED")
start(60, 2)

-- The chain that kills it may outlast its death; what hung from the chain still drops before the level is won.
Drive.setMonster(garden.TREE, 20, 1, 0, 1)
garden.level([[
    r r r r r r r r r r
     r . . . . . . . r
    r . . . T . . . . r
     r . . . . . . . r
    r r r r . . . . . b
]])
garden.pass()
garden.fire(garden.cell(3, 5), garden.RED)
Drive.await("ZANDROVE_PUZZLE_CLEARED")
check.equal(Drive.widgetCount(), 0)
