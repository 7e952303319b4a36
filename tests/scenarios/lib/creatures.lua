-- Small boards with creatures, played by real shots: local garden = Drive.import("creatures").
local check = Drive.import("check")

local garden = {
    PLAIN = 0, COPY = 2, ROPE = 16, BEE = 26, FILLER = 43, FOG = 70,
    CAT = 2000, DOG = 2001, WORM = 2002, SPARROW = 2003, TREE = 2004, OWL = 2005, FIREFLY = 2006, SNAKE = 2007,
    SPIDER = 2008,
    RED = 0, GREEN = 1, BLUE = 2,
    HIT = 20, JUMP_SOUND = 801, WINGS_SOUND = 684,
}

local SIGNS = {
    r = {c = 0, t = 0}, g = {c = 1, t = 0}, b = {c = 2, t = 0},
    ["#"] = {c = 0, t = 10}, ["!"] = {c = 0, t = 5},
}
for sign, kind in pairs({
    C = "CAT", D = "DOG", W = "WORM", B = "SPARROW", T = "TREE", O = "OWL", F = "FIREFLY", N = "SNAKE", S = "SPIDER",
}) do
    SIGNS[sign] = {c = 0, t = garden[kind]}
end

-- Even, so that the top row is a long one.
local TOP = 40
-- Longer than any spell or death.
local REST = 2

-- One line for each row from the top; "." is an empty cell, "#" a stone and "!" lightning. `options` are those of
-- Drive.level, and `covers` and `creators`, lists of {x=, y=, t=}.
function garden.level(picture, options)
    local bubbles, row = {}, 0
    for line in picture:gmatch("%S[^\n]*") do
        local column = 0
        for sign in line:gmatch("%S") do
            if sign ~= "." then
                bubbles[#bubbles + 1] = {x = column, y = TOP - row, c = SIGNS[sign].c, t = SIGNS[sign].t}
            end
            column = column + 1
        end
        row = row + 1
    end
    local condition = {color = {0, 1, 2}, starScore = {1000, 2000, 3000}, moveCount = 99}
    local level = {bubbles = bubbles, boardCondition = condition}
    for _, layer in ipairs({"covers", "creators"}) do
        for i, item in ipairs(options and options[layer] or {}) do
            level[layer] = level[layer] or {}
            level[layer][i] = {x = item.x, y = TOP - item.y, c = 0, t = item.t}
        end
    end
    Drive.level(cjson.encode({target = {level}}), options)
    Drive.events()
end

function garden.creature(index)
    return Drive.creatures()[index or 1]
end

function garden.place(thing)
    return thing.x .. "," .. thing.y
end

-- In rings of the lattice.
function garden.distance(a, b)
    local rows = math.abs(a.y - b.y)
    local columns = math.abs(a.x + a.y % 2 / 2 - b.x - b.y % 2 / 2)
    return rows + math.max(0, columns - rows / 2)
end

-- The widgets that have the type, and the colour if one is given.
function garden.all(t, c)
    local found = {}
    for _, widget in ipairs(Drive.board()) do
        if widget.t == t and (not c or widget.c == c) then
            found[#found + 1] = widget
        end
    end
    return found
end

function garden.at(cell)
    for _, widget in ipairs(Drive.board()) do
        if widget.layer == "bubble" and widget.x == cell.x and widget.y == cell.y then
            return widget
        end
    end
end

-- One of the colours that no picture has, and that the cell has fewest of around it.
local function lonelyColor(cell)
    local best, fewest = nil, math.huge
    for color = 3, 6 do
        local count = 0
        for _, bubble in ipairs(garden.all(garden.PLAIN, color)) do
            count = count + (garden.distance(bubble, cell) == 1 and 1 or 0)
        end
        if count < fewest then
            best, fewest = color, count
        end
    end
    return best
end

-- The highest cell that `accepts` and that a shot can reach.
function garden.aim(accepts)
    local target
    for _, cell in ipairs(Drive.landings()) do
        if accepts(cell) and (not target or cell.y < target.y) then
            target = cell
        end
    end
    return (assert(target, "no shot lands there"))
end

-- Lands a shot there, and returns the cell when the turn is over. Without a colour it
-- matches nothing.
function garden.fire(accepts, color)
    local target = garden.aim(accepts)
    Drive.setShot(color or lonelyColor(target))
    Drive.sounds()
    Drive.shoot(target.degrees)
    return target
end

function garden.rest()
    Drive.seconds(REST)
end

-- The same, and lets the creatures finish what they do.
function garden.play(accepts, color)
    local target = garden.fire(accepts, color)
    garden.rest()
    return target
end

function garden.rings(count, centre)
    centre = centre or garden.creature()
    return function(cell) return garden.distance(cell, centre) == count end
end

function garden.cell(x, y)
    return garden.rings(0, {x = x, y = y})
end

function garden.outOfReach(cell)
    for _, creature in ipairs(Drive.creatures()) do
        if garden.distance(cell, creature) <= 2 then
            return false
        end
    end
    return true
end

-- Moves that touch no creature.
function garden.pass(count)
    for _ = 1, count or 1 do
        garden.play(garden.outOfReach)
    end
end

function garden.fireBomb(accepts)
    local degrees = garden.aim(accepts).degrees
    assert(BubblePuzzle.ClickUseBomb() >= 0)
    Drive.shoot(degrees)
    garden.rest()
end

-- Loads the level again, and checks that its creature, which comes from the pool, shows nothing of its past.
function garden.restart(picture, body, life)
    garden.level(picture, {bombs = 9})
    check.equal(garden.creature().life, life)
    local look = Drive.look(body)
    check.equal({look.sprite, look.color}, {"idle-01", Color(1, 1, 1, 1)}, body)
    assert(Drive.shown(Drive.find((body:gsub("/.*", "/LifeBar")))), "the life bar")
end

-- Shots beside a creature with two hits of life: the first makes it fly, the second kills it.
function garden.chaseAway(body)
    local start = garden.creature()
    garden.play(garden.rings(1))
    check.equal(garden.creature().life, garden.HIT)
    -- Where it lands with nothing to hold it, it takes wing again, and may so come back.
    assert(garden.place(garden.creature()) ~= garden.place(start) or garden.heard(garden.WINGS_SOUND), "it flies")
    garden.play(garden.rings(1))
    check.equal(Drive.creatures(), {})
    assert(not Drive.shown(Drive.find(body)), "it is gone")
end

-- Since the last shot.
function garden.heard(sound)
    for _, id in ipairs(Drive.sounds()) do
        if id == sound then
            return true
        end
    end
    return false
end

return garden
