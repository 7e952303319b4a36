-- A level and the map, as a player sees them on a screen of any shape: local shapes = Drive.import("shapes").
-- shapes.check() plays a few shots of level 5 and goes back to the map. Throughout, the whole board, the shooter and
-- the counters are on the screen, no bubble hides behind the counters or is higher than a tenth of the screen, and the
-- map's markers stay as large as they were before any level was laid out, and its bottom panel reads finished.

local marks = Drive.import("map_marks")
local play = Drive.import("play")
local save = Import("game.save")

local shapes = {}

local width, height = Quorril.CONST.ScreenWidth, Quorril.CONST.ScreenHeight
local where = ("on %dx%d"):format(width, height)

local function box(object)
    return {Drive.screenBox(object)}
end

local function boxOf(path)
    local object = Drive.find(path)
    assert(object and Drive.shown(object), path .. " is shown " .. where)
    return box(object)
end

local function onScreen(area, what)
    local text = ("%s at %d,%d-%d,%d %s"):format(what, area[1], area[2], area[3], area[4], where)
    assert(area[1] > -1 and area[3] < width + 1 and area[2] > -1 and area[4] < height + 1, text)
end

-- The width of each marker on the screen, as a share of its button's, by level.
local function markers()
    local found = {}
    for level, radio in pairs(marks.radios(math.huge)) do
        local bubble = radio:GO_Find("SPEC/bubble")
        local x, y = Drive.screenPoint(radio)
        if bubble and Drive.shown(bubble) and x > 0 and x < width and y > 0 and y < height then
            local marker, button = box(bubble), box(radio:GO_Find("COLOR"))
            found[level] = (marker[3] - marker[1]) / (button[3] - button[1])
        end
    end
    return found
end

-- The board's bubbles, the loaded one and the counters.
local function checkLevel(what)
    local hud = boxOf("Hud/Score/Band")
    onScreen(boxOf("Hud/Score/Plate"), "the score " .. what)
    onScreen(boxOf("Hud/Purse"), "the purse " .. what)
    local shooter = boxOf("Shooter/Queue")
    onScreen(shooter, "the shooter " .. what)
    onScreen(boxOf("Shooter/Stand/Moves"), "the moves " .. what)

    local bubbles = Drive.find("Field/Area/TopSticker/Board/Bubbles")
    local lowest, largest, count = math.huge, 0, 0
    for index = 0, bubbles.GO_childCount - 1 do
        local bubble = bubbles:GO_GetChild(index)
        if Drive.shown(bubble) then
            local area = box(bubble)
            count = count + 1
            largest = math.max(largest, area[3] - area[1])
            lowest = math.min(lowest, area[2])
            -- A bubble may touch the counters' band, but none hides behind it: the whole board is in view.
            onScreen(area, "a bubble " .. what)
            assert((area[2] + area[4]) / 2 < hud[2], ("a bubble at %d,%d is behind the counters %s"):format(
                area[1], area[2], what))
        end
    end
    assert(count > 0, "bubbles are shown " .. what)
    assert(largest * 10 <= height, ("bubbles %d wide are more than a tenth of the height %s"):format(largest, where))
    assert(lowest > shooter[4], "the board stays above the shooter " .. where)
    -- The loaded bubble is the largest in the queue.
    local queue, loaded = Drive.find("Shooter/Queue"), 0
    for index = 0, queue.GO_childCount - 1 do
        local area = box(queue:GO_GetChild(index))
        loaded = math.max(loaded, area[3] - area[1])
    end
    local text = ("the loaded bubble is %d wide, the board's %d %s"):format(loaded, largest, where)
    assert(loaded > 0 and loaded <= largest + 1, text)
end

-- The map's bottom panel reads finished: its plate lies whole inside the window, or runs across it, and its bottom edge
-- is never cut; the buttons on it are whole.
local function checkPanel()
    local shelf = boxOf("Bottom/Shelf")
    local inside = shelf[1] > -1 and shelf[3] < width + 1
    local across = shelf[1] <= 0 and shelf[3] >= width
    local text = ("the bottom panel at %d,%d-%d,%d %s"):format(shelf[1], shelf[2], shelf[3], shelf[4], where)
    assert((inside or across) and shelf[2] > -1 and shelf[4] < height, text)
    for _, button in ipairs({"Bottom/Store", "Bottom/Play", "Bottom/Spin"}) do
        onScreen(boxOf(button), button)
    end
end

function shapes.check()
    while save.Level() < 5 do
        save.Win(save.Level(), 2, 100)
    end
    play.toMap()
    checkPanel()
    local before = markers()
    assert(before[4] and before[11], "the water drop and the bottle show " .. where)

    play.start(5)
    Drive.seconds(1)
    checkLevel("at the start")
    for shot = 1, 3 do
        local degrees = Drive.advice()
        Drive.shoot(degrees)
        checkLevel("after shot " .. shot)
    end

    play.toMap()
    local after = markers()
    for level, share in pairs(before) do
        local text = ("the marker of level %d is %.2f of its button, and was %.2f %s"):format(
            level, after[level] or 0, share, where)
        assert(math.abs((after[level] or 0) - share) < 0.02 and share < 1.5, text)
    end
end

return shapes
