local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    r g b r g b r g b r
     b r g b r g b r g
    . . . . F . . . . .
]]

local function colorCounts()
    return {#garden.all(garden.PLAIN, 0), #garden.all(garden.PLAIN, 1), #garden.all(garden.PLAIN, 2)}
end

local function linkedBubbles()
    local firefly = garden.creature()
    check.equal(#firefly.claims, #garden.all(garden.COPY), "its claims are the copies")
    for _, claim in ipairs(firefly.claims) do
        check.equal({claim.t, garden.distance(claim, firefly)}, {garden.COPY, 1})
    end
    return #firefly.claims
end

-- Each swap undoes the old links and makes new ones; a flight only gives the colours back.
Drive.setMonster(garden.FIREFLY, 40, 1, 0, 0)
garden.level(BOARD)
local colors = colorCounts()
for _ = 1, 2 do
    garden.pass()
    assert(linkedBubbles() > 0)
end
Drive.hitCreature(garden.creature().x, garden.creature().y)
garden.pass()
check.equal({linkedBubbles(), colorCounts()}, {0, colors})

-- Its death leaves the copies, unclaimed.
Drive.setMonster(garden.FIREFLY, 20, 1, 0, 0)
garden.restart(BOARD, "Firefly/FIREFLY", 20)
garden.pass()
local copies = linkedBubbles()
Drive.hitCreature(garden.creature().x, garden.creature().y)
garden.rest()
check.equal({Drive.creatures(), #garden.all(garden.COPY)}, {{}, copies})

-- Killed during a swap, it lets the other bubble arrive and links nothing.
garden.restart(BOARD, "Firefly/FIREFLY", 20)
garden.fire(garden.outOfReach)
Drive.hitCreature(garden.creature().x, garden.creature().y)
garden.rest()
check.equal({Drive.creatures(), garden.all(garden.COPY), garden.at({x = 4, y = 2}).t}, {{}, {}, garden.PLAIN})

Drive.setMonster(garden.FIREFLY, 40, 3, 0, 0)
garden.restart(BOARD, "Firefly/FIREFLY", 40)
garden.chaseAway("Firefly/FIREFLY")

-- Turning the last plain bubbles into copies wins the level, though the turn is over by then.
Drive.setMonster(garden.FIREFLY, 60, 1, 0, 0)
garden.level([[
    # # # r F # # # r r
     # # # r # # . . .
]])
garden.fire(garden.cell(8, 1), garden.RED)
check.equal(Drive.puzzle().state, "PLAY")
Drive.await("ZANDROVE_PUZZLE_CLEARED")
