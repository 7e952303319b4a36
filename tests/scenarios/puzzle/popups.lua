-- The numbers and words that a long chain brings up stay on the screen, below the counters and clear of the shooter,
-- and no two words cover each other: two big drops in a row, the warning of ten moves left and the clear, at once.
-- The same runs on other screens with --size.
local check = Drive.import("check")
local levels = Drive.import("levels")

-- Two chains that hang from the top, with six rows of other bubbles on each side: each shot pops a chain and drops
-- twelve. The second one is the second drop in a row, and leaves ten moves.
local CHAINS = {
    ". . R . . . . B . .",
    " . G R G . . Y B Y",
    ". G R G . . Y B Y .",
    " . G R G . . Y B Y",
    ". G R G . . Y B Y .",
    " . G R G . . Y B Y",
    ". G R G . . Y B Y .",
}

local function landing(x, y)
    for _, cell in ipairs(Drive.landings()) do
        if cell.x == x and cell.y == y then
            return cell.degrees
        end
    end
    error(("no shot lands at %d,%d"):format(x, y))
end

local function overlap(a, b)
    return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]
end

-- Each shown word and number over the board, as {kind, left, bottom, right, top} in pixels. One that came up after
-- the last frame's drawing is left for the next frame, which places it before it is drawn.
local lastSeen, nextId = {}, 1
local function popups()
    local found, seen = {}, {}
    for _, layer in ipairs({"Praise", "Effects"}) do
        local board = Drive.find(layer)
        for index = 0, board.GO_childCount - 1 do
            local popup = board:GO_GetChild(index)
            local kind = popup:GO_GetComponent("Qfx7_COMPLIMENT") and "word"
                or popup:GO_GetComponent("BubbleComboHandler") and "number"
                or popup:GO_GetComponent("ClearAnimationHandler") and "clear"
            local shape = kind and popup:GO_Find(kind == "clear" and "Show/Word" or "TEXT")
            if not lastSeen[popup.GO_index] then
                popup.GO_index, nextId = nextId, nextId + 1
            elseif shape and Drive.shown(shape) then
                table.insert(found, {kind, Drive.screenBox(shape)})
            end
            seen[popup.GO_index] = true
        end
    end
    lastSeen = seen
    return found
end

local width, height = Quorril.CONST.ScreenWidth, Quorril.CONST.ScreenHeight
levels.play(CHAINS, {shots = "RB", moves = 12})
BubblePuzzle.ClickGameStart()
-- What the player needs of the shooter: the loaded and the next bubble, the moves, the basket. And the counters.
local shooter = {}
for _, path in ipairs({"Shooter/Queue", "Shooter/Stand/Moves", "Shooter/Stand/Basket"}) do
    shooter[path] = {Drive.screenBox(Drive.find(path))}
end
local hudBottom = select(2, Drive.screenBox(Drive.find("Hud/Score/Band")))
Drive.shoot(landing(2, 7))
Drive.shoot(landing(6, 7), false)

local kinds, cleared = {}, false
while not cleared do
    Drive.frames(1)
    cleared = check.named(Drive.events(), "ZANDROVE_PUZZLE_CLEARED")[1] ~= nil
    local shown = popups()
    for i, popup in ipairs(shown) do
        local kind, left, bottom, right, top = unpack(popup)
        kinds[kind] = (kinds[kind] or 0) + 1
        local where = ("%s at %d,%d-%d,%d on %dx%d"):format(kind, left, bottom, right, top, width, height)
        assert(left >= 0 and right <= width and top <= hudBottom, where)
        for path, part in pairs(shooter) do
            assert(not overlap({left, bottom, right, top}, part), where .. " covers " .. path)
        end
        for j = i + 1, #shown do
            local other = shown[j]
            if kind ~= "number" and other[1] ~= "number" then
                local covered = table.concat(other, ",")
                assert(not overlap({left, bottom, right, top}, {unpack(other, 2)}), where .. " covers " .. covered)
            end
        end
    end
end
assert(kinds.word and kinds.number and kinds.clear, "the chain brings up words, numbers and the clear")
