local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    r g b r g b r g b r
     b r g b r g b r g
    . . . . D . . . . .
]]
local DROOL = "DroolShape(Clone)"

local function awaitDrool()
    Drive.waitFor(function() return Drive.shown(Drive.find(DROOL)) end, "the drool", 1)
end

Drive.setMonster(garden.DOG, 40, 1, 0, 0)
garden.level(BOARD)
garden.fire(garden.outOfReach)
local before, changed = Drive.board(), 0
garden.rest()
for _, bubble in ipairs(before) do
    changed = changed + (garden.at(bubble).c ~= bubble.c and 1 or 0)
end
check.equal(changed, 1, "bubbles recoloured")

-- A level that is left in mid-spit takes the drool along.
garden.fire(garden.outOfReach)
awaitDrool()
garden.restart(BOARD, "Dog/DOG", 40)
assert(not Drive.shown(Drive.find(DROOL)))

-- The target pops while the drool flies, and its widget comes back as somebody else.
Drive.setMonster(garden.DOG, 40, 1, 0, 0)
garden.level([[
    # # # # r # # # # #
     # . . . . . . . D
]])
garden.fire(garden.cell(4, 1), garden.GREEN)
awaitDrool()
Drive.respawn(4, 0, garden.BLUE)
Drive.respawn(4, 1, garden.BLUE)
garden.rest()
check.equal(#garden.all(garden.PLAIN, garden.BLUE), 2)

Drive.setMonster(garden.DOG, 40, 0, 0, 0)
garden.restart(BOARD, "Dog/DOG", 40)
garden.chaseAway("Dog/DOG")
garden.restart(BOARD, "Dog/DOG", 40)
