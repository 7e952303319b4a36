-- Takes the eight pictures of docs/creatures.png, into the folder given as --data-dir.
local garden = Drive.import("creatures")

local function portray(name, picture, provoke, seconds)
    garden.level(picture)
    garden.rest()
    Drive.screenshot(Drive.dataDir .. name .. "-1.png")
    provoke()
    Drive.seconds(seconds)
    Drive.screenshot(Drive.dataDir .. name .. "-2.png")
end

local function passBy()
    garden.fire(garden.outOfReach)
end

for kind = garden.CAT, garden.SPIDER do
    Drive.setMonster(kind, 60, kind == garden.SNAKE and 0 or 1, 0, 6)
end

portray("a", [[
    r g b r g b r g b r
     b r g b r g b r g
    . g . . b . . . r .
     r . . . g . . r .
    . C . . D . . . S .
]], passBy, 0.33)

portray("b", [[
    # # # # # # # r g b
     . r . . . . b r g
    . . B . . . . . F .
]], passBy, 0.1)

portray("c", [[
    r g b r g b r g b r
     . . . . . . . . .
    . . . . W . . . . .
]], passBy, 0.55)

portray("d", [[
    r g b r g b r g b r
     . . . . . . . . .
    . . . . . . . . . .
     . T . . O . . N .
    . . . . . . . . . .
     b g . r r . . . .
]], function()
    garden.play(garden.cell(4, 6), garden.RED)
    garden.fire(garden.cell(7, 5))
end, 0.15)
