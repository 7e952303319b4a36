-- Small levels drawn as text: local levels = Drive.import("levels")
--
-- A picture is a list of rows from the top, whose lowest row has ten cells and whose cells are separated by blanks.
-- A cell is "." or a bubble, followed by "+" and a cover or creator for each that it has. A bubble is a colour's
-- letter, two of them, or a type's name with a colour's letter or a shape's number after a ":".

local levels = {}

local COLORS = "RGBYPOC"
local TYPES = {
    ice = 1, copy = 2, spike = 3, morph = 4, bolt = 5, key = 6, cloud = 9, wood = 10, coin = 13, balloon = 14,
    pinata = 15, rope = 16, bottle = 17, mine = 18, leaves = 19, ghost = 20, unghost = 21, water = 22, wing = 23,
    silver = 24, wheel = 25, bee = 26, ladybird = 27, awake = 30, asleep = 31, drop = 32, bomb = 33, fog = 70,
}
local CREATORS = {bee = true, ladybird = true}
local FIRST_FILLER, LAST_FILLER = 40, 43

local function colorOf(letters)
    local first, second = COLORS:find(letters:sub(1, 1), 1, true), COLORS:find(letters:sub(-1), 1, true)
    return tonumber(letters) or (#letters == 1 and first - 1 or first * 10 + second - 1)
end

local function parse(word)
    local name, detail = word:match("^(%l+):?(.*)$")
    if not name then
        return 0, colorOf(word)
    end
    return assert(TYPES[name], name), detail == "" and 0 or colorOf(detail)
end

-- The picture's widgets, in the form of Drive.board().
local function widgetsOf(picture)
    local widgets = {}
    for row, line in ipairs(picture) do
        local x = 0
        for cell in line:gmatch("%S+") do
            local layer = "bubble"
            for word in cell:gmatch("[^+]+") do
                if word ~= "." then
                    local t, c = parse(word)
                    local on = CREATORS[word] and "creator" or layer
                    table.insert(widgets, {x = x, y = row - 1, t = t, c = c, layer = on})
                end
                layer = "cover"
            end
            x = x + 1
        end
    end
    return widgets
end

-- The package text of one level. `setup` may give `shots` (the first colours, as letters), `moves` and `spinner`.
function levels.package(picture, setup)
    setup = setup or {}
    local layers = {bubble = {}, cover = {}, creator = {}}
    for _, widget in ipairs(widgetsOf(picture)) do
        local record = ('{"x":%d,"y":%d,"c":%d,"t":%d}'):format(widget.x, #picture - 1 - widget.y, widget.c, widget.t)
        table.insert(layers[widget.layer], record)
    end
    local shots = (setup.shots or ""):gsub(".", function(letter) return colorOf(letter) .. "," end):sub(1, -2)
    return ([[{"target":[{"isSpinner":%s,"bubbles":[%s],"covers":[%s],"creators":[%s],"boardCondition":
        {"color":[0,1,2],"startColor":[%s],"starScore":[100,1000,5000],"moveCount":%d}}]}]]):format(
        tostring(setup.spinner or false), table.concat(layers.bubble, ","), table.concat(layers.cover, ","),
        table.concat(layers.creator, ","), shots, setup.moves or 20)
end

-- `setup` also holds the options of Drive.level.
function levels.play(picture, setup)
    Drive.level(levels.package(picture, setup), setup)
end

local function describe(widgets)
    local lines = {}
    for _, widget in ipairs(widgets) do
        if widget.t < FIRST_FILLER or widget.t > LAST_FILLER then
            table.insert(lines, ("%d,%d %s t%d c%d"):format(widget.x, widget.y, widget.layer, widget.t, widget.c))
        end
    end
    table.sort(lines)
    return lines
end

local function without(lines, others)
    local known, rest = {}, {}
    for _, line in ipairs(others) do
        known[line] = true
    end
    for _, line in ipairs(lines) do
        rest[#rest + 1] = not known[line] and line or nil
    end
    return table.concat(rest, "; ")
end

-- Raises unless the board looks like the picture. Fillers are left out of both.
function levels.expect(picture, what)
    local actual, expected = describe(Drive.board()), describe(widgetsOf(picture))
    local missing, extra = without(expected, actual), without(actual, expected)
    if missing ~= "" or extra ~= "" then
        error(("%s: missing [%s], unexpected [%s]"):format(what, missing, extra), 2)
    end
end

-- Raises unless, once the animations are over, the widgets out of the pool are those of the board and the queue.
function levels.expectNoStrays(what)
    local function settled()
        local puzzle = Drive.puzzle()
        return Drive.widgetCount() == #Drive.board() + (puzzle.current and 1 or 0) + (puzzle.next and 1 or 0)
    end
    Drive.waitFor(settled, "the widgets to be back in the pool: " .. what, 2.5)
end

levels.THREE_ROWS = {
    "G G G G G G G G G G",
    " B B B B B B B B B",
    "R R R R R R R R R R",
}

-- The angle of a shot that lands in that cell of the level being played.
function levels.landing(x, y)
    for _, cell in ipairs(Drive.landings()) do
        if cell.x == x and cell.y == y then
            return cell.degrees
        end
    end
    error(("no shot lands at %d,%d"):format(x, y), 2)
end

-- Two chains that hang from the top, with six rows of other bubbles on each side: a shot at the foot of each, red
-- then blue, pops the chain and drops twelve. `corner` is the top left cell, and the level starts with 12 moves.
local CHAINS = {
    ". . R . . . . B . .",
    " . G R G . . Y B Y",
    ". G R G . . Y B Y .",
    " . G R G . . Y B Y",
    ". G R G . . Y B Y .",
    " . G R G . . Y B Y",
    ". G R G . . Y B Y .",
}
function levels.playChains(corner, shots)
    levels.play({corner .. CHAINS[1]:sub(2), unpack(CHAINS, 2)}, {shots = shots, moves = 12})
    BubblePuzzle.ClickGameStart()
end

return levels
