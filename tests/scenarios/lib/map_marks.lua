-- The map's marks read right at the screen's size, with the player at each level that the map draws in turn: the pin
-- stands on its own level, and each won level's row of stars reads as its own. Around the first seventeen levels,
-- with the player at a level that brings a new bubble and at one that does not, every number shows and nothing that
-- marks a level covers another's number. Run: local marks = Drive.import("map_marks"); marks.check().

local levels = Import("game.levels")
local nav = Import("ui.nav")
local save = Import("game.save")

local marks = {}

local LEVELS = 17
local NUMBERS_AT = {[4] = true, [11] = true, [12] = true, [17] = true}
-- The pin and the bubbles on the buttons bob, the slowest up and back in 1.6 s. Looked at every other frame of that,
-- a mark is seen wherever it goes, as a player sees it.
local BOB_FRAMES, EVERY = 96, 2
-- Only what lies this near a mark at a first look may touch it while they bob.
local NEAR = 24

local function box(object)
    return {Drive.screenBox(object)}
end

local function overlap(a, b)
    return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]
end

local function contains(area, x, y)
    return x >= area[1] and x <= area[3] and y >= area[2] and y <= area[4]
end

local function middleOf(area)
    return (area[1] + area[3]) / 2, (area[2] + area[4]) / 2
end

local function grown(area, by)
    return {area[1] - by, area[2] - by, area[3] + by, area[4] + by}
end

local function union(a, b)
    return {math.min(a[1], b[1]), math.min(a[2], b[2]), math.max(a[3], b[3]), math.max(a[4], b[4])}
end

local function shownPart(radio, path)
    local object = radio:GO_Find(path)
    return object and Drive.shown(object) and object or nil
end

-- The shown buttons of those levels, or of all up to `last`, by level.
function marks.radios(last)
    local found = {}
    local list = Drive.find("Garden/View/List")
    for index = 0, list.GO_childCount - 1 do
        local slot = list:GO_GetChild(index)
        local entry = slot.GO_self.Component.GO_index
        for place = 1, 8 do
            local level = (entry - 1) * 8 + place
            local radio = slot:GO_Find("Line/RADIO-" .. place)
            if entry >= 1 and level <= (last or LEVELS) and radio and Drive.shown(radio) then
                found[level] = radio
            end
        end
    end
    return found
end

local function openAt(current)
    assert(save.Level() <= current, "the player is past level " .. current)
    while save.Level() < current do
        save.Win(save.Level(), 2, 100)
    end
    Drive.events()
    nav.GoTo("map")
    Drive.await("SCENE_LOAD_FINISHED")
    Drive.seconds(1)
end

-- The level whose button's middle lies nearest to the point.
local function nearestTo(shown, x, y)
    local nearest, below = nil, math.huge
    for level, radio in pairs(shown) do
        local rx, ry = Drive.screenPoint(radio)
        local distance = (rx - x) ^ 2 + (ry - y) ^ 2
        if distance < below then
            nearest, below = level, distance
        end
    end
    return nearest
end

local function checkNumbers(current)
    local shown = marks.radios()
    assert(shown[current], "level " .. current .. " is in view")
    local numbers, covers = {}, {}
    for level, radio in pairs(shown) do
        local number = radio:GO_Find("TEXT")
        assert(Drive.shown(number), "the number of level " .. level)
        numbers[level] = box(number)
        local bubble = shownPart(radio, "SPEC/bubble")
        if bubble then
            covers[level] = box(bubble)
        end
    end
    assert(covers[4] and covers[11] and covers[17], "the levels that bring a bubble show it")

    -- The box of a leaning pin is wider than the pin, so only its middle counts.
    local pin = box(Drive.find("Here/Lift/Pin"))
    local middle = {middleOf(pin)}
    for level, number in pairs(numbers) do
        for other, cover in pairs(covers) do
            assert(not overlap(number, cover), ("the bubble of level %d covers the number %d"):format(other, level))
        end
        local what = ("at level %d the pin covers the number %d"):format(current, level)
        assert(not contains(number, unpack(middle)), what)
    end
    -- The pin's foot is on its level's button.
    local nearest = nearestTo(shown, middle[1], pin[2])
    assert(nearest == current, ("the pin of level %d stands nearest to level %s"):format(current, tostring(nearest)))
end

-- What a row of stars or the pin must stay clear of: every shown button, its bubble in its glass and its lock, and the
-- scenery.
local function obstacles(shown)
    local found = {}
    for level, radio in pairs(shown) do
        for part, name in pairs({COLOR = "button", ["SPEC/bubble"] = "bubble", ["SPEC/shell"] = "glass"}) do
            local object = shownPart(radio, part)
            if object then
                table.insert(found, {object = object, level = level, what = ("the %s of level %d"):format(name, level)})
            end
        end
    end
    local list = Drive.find("Garden/View/List")
    for index = 0, list.GO_childCount - 1 do
        local slot = list:GO_GetChild(index)
        for _, bed in ipairs({"Scenery", "Marks"}) do
            local holder = slot:GO_Find(bed)
            for child = 0, holder.GO_childCount - 1 do
                local object = holder:GO_GetChild(child)
                if Drive.shown(object) then
                    local what = bed == "Marks" and "a lock" or "the scenery"
                    table.insert(found, {object = object, what = ("%s at %d,%d"):format(what, middleOf(box(object)))})
                end
            end
        end
    end
    return found
end

-- The pin's box grows with its lean; its middle half is the pin.
local function pinBox(pin)
    local area = box(pin)
    local quarterX, quarterY = (area[3] - area[1]) / 4, (area[4] - area[2]) / 4
    return {area[1] + quarterX, area[2] + quarterY, area[3] - quarterX, area[4] - quarterY}
end

-- The marks of the levels: the pin of the player's, and the stars of the won ones. Each is
-- {level=, what=, drawn={{object=, boxOf=}...}, whole=} with `whole` the box whose middle must lie nearest its level.
local function marksAt(current, shown, seen)
    local pin = Drive.find("Here/Lift/Pin")
    local found = {{level = current, what = "the pin of level " .. current, whole = pinBox(pin),
                    drawn = {{object = pin, boxOf = pinBox}}}}
    for level, radio in pairs(shown) do
        local stars = level < current and shownPart(radio, "STAR-3")
        if stars then
            seen[level] = true
            local drawn = {}
            for star = 1, 3 do
                table.insert(drawn, {object = stars:GO_Find(tostring(star)), boxOf = box})
            end
            table.insert(found, {level = level, what = "the stars of level " .. level, whole = box(stars),
                                 drawn = drawn})
        end
    end
    return found
end

-- Each mark reads as its own level's: its middle nearer its button than any other, and each of its pictures clear of
-- the other buttons, of every bubble, lock and plant, wherever they bob to. Adds what reads wrong to `faults`.
local function checkMarksAt(current, faults, seen)
    local shown = marks.radios(math.huge)
    assert(shown[current], "level " .. current .. " is in view")
    local found = marksAt(current, shown, seen)
    -- What may meet, and the box that each of those sweeps while it bobs.
    local meetings, swept, boxOf = {}, {}, {}
    local around = obstacles(shown)
    for _, mark in ipairs(found) do
        local nearest = nearestTo(shown, middleOf(mark.whole))
        if nearest ~= mark.level then
            faults[("at level %d, %s lie nearest to level %d"):format(current, mark.what, nearest)] = true
        end
        for _, drawn in ipairs(mark.drawn) do
            local near = grown(drawn.boxOf(drawn.object), NEAR)
            boxOf[drawn.object] = drawn.boxOf
            for _, obstacle in ipairs(around) do
                if obstacle.level ~= mark.level and overlap(near, box(obstacle.object)) then
                    table.insert(meetings, {mark = mark, drawn = drawn.object, obstacle = obstacle})
                    boxOf[obstacle.object] = box
                end
            end
        end
    end
    for _ = 1, BOB_FRAMES, EVERY do
        for object, measure in pairs(boxOf) do
            swept[object] = swept[object] and union(swept[object], measure(object)) or measure(object)
        end
        Drive.frames(EVERY)
    end
    for _, pair in ipairs(meetings) do
        if overlap(swept[pair.drawn], swept[pair.obstacle.object]) then
            faults[("at level %d, %s touch %s"):format(current, pair.mark.what, pair.obstacle.what)] = true
        end
    end
    assert(contains(box(shown[current]), Drive.screenPoint(Drive.find("Here"))), "the pin's place at " .. current)
end

function marks.check()
    local count = levels.Count()
    local faults, seen = {}, {}
    for current = 1, count do
        openAt(current)
        if NUMBERS_AT[current] then
            checkNumbers(current)
        end
        checkMarksAt(current, faults, seen)
    end
    -- The last level shows the pin, not stars, once it is the player's.
    for level = 1, count - 1 do
        if not seen[level] then
            faults[("the stars of level %d are never shown"):format(level)] = true
        end
    end
    local found = {}
    for fault in pairs(faults) do
        table.insert(found, fault)
    end
    table.sort(found)
    assert(#found == 0, #found .. " faults: " .. table.concat(found, "; "))
end

return marks
