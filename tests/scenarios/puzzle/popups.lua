-- The numbers and words that a long chain brings up stay on the screen, below the counters and clear of the shooter,
-- and none covers another: two big drops in a row, the warning of ten moves left, and the clear. No word of praise
-- shows with the clear. Every number, and every bonus bubble that flies off at the clear, stays between the walls.
-- The same runs on other screens with --size.
local check = Drive.import("check")
local levels = Drive.import("levels")

local function overlap(a, b)
    return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]
end

-- Each shown word, warning and number over the board, as {kind, left, bottom, right, top} in pixels. One that came up
-- after the last frame's drawing, also from the pool, or a score that has grown since, is left for the next frame,
-- which places it before it is drawn.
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
            if not popup.GO_index then
                popup.GO_index, nextId = nextId, nextId + 1
            end
            local look = Drive.poolTurn(popup) .. (kind == "number" and Drive.look(shape).text or "")
            if lastSeen[popup.GO_index] == look and shape and Drive.shown(shape) then
                local warning = kind == "word" and Drive.look(shape).texture:find("MOVES")
                table.insert(found, {warning and "warning" or kind, Drive.screenBox(shape)})
            end
            seen[popup.GO_index] = look
        end
    end
    lastSeen = seen
    return found
end

local width, height = Quorril.CONST.ScreenWidth, Quorril.CONST.ScreenHeight
-- Each shot at a chain drops twelve. The second is the second drop in a row, leaves ten moves and wins; with a pink
-- in the corner, two shots at the pink win after it.
local start = levels.playChains
start(".", "RB")
-- What the player needs of the shooter: the loaded and the next bubble, the moves, the basket. And the counters.
local shooter = {}
for _, path in ipairs({"Shooter/Queue", "Shooter/Stand/Moves", "Shooter/Stand/Basket"}) do
    shooter[path] = {Drive.screenBox(Drive.find(path))}
end
local hudBottom = select(2, Drive.screenBox(Drive.find("Hud/Score/Band")))
local leftWall = select(3, Drive.screenBox(Drive.find("LeftWall")))
local rightWall = Drive.screenBox(Drive.find("RightWall"))
local function between(what, left, right)
    assert(left >= leftWall - 0.5 and right <= rightWall + 0.5,
           ("%s from %d to %d, walls at %d and %d on %dx%d"):format(what, left, right, leftWall, rightWall, width,
                                                                    height))
end
-- A bonus bubble of the clear that is shown, if any: each frame finds one of those in flight.
local function bonusBubble()
    local bubble = Drive.find("clearbubble")
    return bubble and Drive.shown(bubble) and bubble
end
local kinds = {}
-- Watches every frame until the condition holds.
local function watch(isOver)
    repeat
        Drive.frames(1)
        local shown = popups()
        for i, popup in ipairs(shown) do
            local kind, left, bottom, right, top = unpack(popup)
            kinds[kind] = (kinds[kind] or 0) + 1
            local where = ("%s at %d,%d-%d,%d on %dx%d"):format(kind, left, bottom, right, top, width, height)
            assert(left >= 0 and right <= width and top <= hudBottom, where)
            if kind == "number" then
                between(where, left, right)
            end
            for path, part in pairs(shooter) do
                assert(not overlap({left, bottom, right, top}, part), where .. " covers " .. path)
            end
            for j = i + 1, #shown do
                local other = shown[j]
                local covered = table.concat(other, ",")
                assert(not overlap({left, bottom, right, top}, {unpack(other, 2)}), where .. " covers " .. covered)
                local pair = kind .. other[1]
                assert(pair ~= "wordclear" and pair ~= "clearword", where .. " with " .. covered)
            end
        end
        -- A pop's score comes up beside its bubble, not over the board: each frame looks at one of them.
        local pop = Drive.find("BubbleCombo")
        if pop and Drive.shown(pop:GO_Find("TEXT")) then
            local left, _, right = Drive.screenBox(pop:GO_Find("TEXT"))
            kinds.number = (kinds.number or 0) + 1
            between("a number", left, right)
        end
        local bubble = bonusBubble()
        if bubble then
            local x = Drive.screenPoint(bubble)
            kinds.bonus = (kinds.bonus or 0) + 1
            between("a bonus bubble's middle", x, x)
        end
    until isOver()
end

local function forSeconds(seconds)
    local due = Drive.clock() + seconds
    return function() return Drive.clock() >= due end
end

local function isCleared()
    return check.named(Drive.events(), "ZANDROVE_PUZZLE_CLEARED")[1] ~= nil
end

local function dropTwice()
    Drive.shoot(levels.landing(2, 7), false)
    watch(function() return Drive.puzzle().resting end)
    Drive.shoot(levels.landing(6, 7), false)
end

dropTwice()
watch(isCleared)
check.equal(kinds.word, nil, "the praise of the winning drop")
start("P", "RBPP")
dropTwice()
-- Until the praise has gone.
watch(forSeconds(5))
Drive.shoot(levels.landing(1, 0))
Drive.events()
Drive.shoot(levels.landing(0, 1), false)
watch(isCleared)
assert(kinds.word and kinds.warning and kinds.number and kinds.clear and kinds.bonus,
       "the chain brings up words, the warning, numbers, the clear and its bonus")

-- Pops along the side walls show their scores clear of the walls.
local SIDES = {
    "R R . . . . . . B B",
    " R . . . . . . . B",
    "R R . . . . . . B B",
    " R . . . . . . . B",
    "R R . . . . . . B B",
    " R . . . . . . . B",
}
for _, side in ipairs({{"R", 0}, {"B", 8}}) do
    levels.play(SIDES, {shots = side[1] .. side[1], moves = 5})
    Drive.shoot(levels.landing(side[2], 6), false)
    kinds.number = nil
    watch(forSeconds(2))
    assert(kinds.number, "the scores of a pop along the wall")
end
