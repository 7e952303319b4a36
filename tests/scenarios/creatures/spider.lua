local check = Drive.import("check")
local garden = Drive.import("creatures")

local BOARD = [[
    r g b r g b r g b r
     b r g b r g b r g
    . . . . S . . . . .
]]

-- It stops spinning at three webs.
Drive.setMonster(garden.SPIDER, 40, 2, 0, 0)
garden.level(BOARD, {covers = {{x = 4, y = 0, t = garden.ROPE}, {x = 5, y = 0, t = garden.ROPE}}})
for move, webs in ipairs({2, 3, 3, 3, 3}) do
    garden.pass()
    check.equal(#garden.all(garden.ROPE), webs, "webs after move " .. move)
end

-- After a hit its next jump comes a move early.
Drive.setMonster(garden.SPIDER, 40, 0, 3, 0)
garden.restart(BOARD, "Spider/SPIDER", 40)
garden.play(garden.rings(1))
for move, jumps in ipairs({false, true}) do
    garden.pass()
    check.equal(garden.heard(garden.JUMP_SOUND), jumps, "jumps on move " .. move)
end

garden.restart(BOARD, "Spider/SPIDER", 40)
garden.chaseAway("Spider/SPIDER")
garden.restart(BOARD, "Spider/SPIDER", 40)
