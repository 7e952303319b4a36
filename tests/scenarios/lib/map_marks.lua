-- On the map around the first seventeen levels, with the player at a level that brings a new bubble and at one that
-- does not: every number shows, nothing that marks a level covers another's number, and the pin stands on its own
-- level. Run at the screen's size: local marks = Drive.import("map_marks"); marks.check().

local nav = Import("ui.nav")
local save = Import("game.save")

local marks = {}

local LEVELS = 17

local function box(object)
    return {Drive.screenBox(object)}
end

local function overlap(a, b)
    return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]
end

local function contains(area, x, y)
    return x >= area[1] and x <= area[3] and y >= area[2] and y <= area[4]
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

local function checkAt(current)
    while save.Level() < current do
        save.Win(save.Level(), 2, 100)
    end
    Drive.events()
    nav.GoTo("map")
    Drive.await("SCENE_LOAD_FINISHED")
    Drive.seconds(1)

    local shown = marks.radios()
    assert(shown[current], "level " .. current .. " is in view")
    local numbers, covers = {}, {}
    for level, radio in pairs(shown) do
        local number = radio:GO_Find("TEXT")
        assert(Drive.shown(number), "the number of level " .. level)
        numbers[level] = box(number)
        local bubble = radio:GO_Find("SPEC/bubble")
        if bubble and Drive.shown(bubble) then
            covers[level] = box(bubble)
        end
    end
    assert(covers[4] and covers[11] and covers[17], "the levels that bring a bubble show it")

    -- The box of a leaning pin is wider than the pin, so only its middle counts.
    local pin = box(Drive.find("Here/Lift/Pin"))
    local middle = {(pin[1] + pin[3]) / 2, (pin[2] + pin[4]) / 2}
    for level, number in pairs(numbers) do
        for other, cover in pairs(covers) do
            assert(not overlap(number, cover), ("the bubble of level %d covers the number %d"):format(other, level))
        end
        local what = ("at level %d the pin covers the number %d"):format(current, level)
        assert(not contains(number, unpack(middle)), what)
    end
    -- The pin's foot is on its level's button.
    local foot = {(pin[1] + pin[3]) / 2, pin[2]}
    local below, nearest = math.huge, nil
    for level, radio in pairs(shown) do
        local x, y = Drive.screenPoint(radio)
        local distance = (x - foot[1]) ^ 2 + (y - foot[2]) ^ 2
        if distance < below then
            below, nearest = distance, level
        end
    end
    assert(nearest == current, ("the pin of level %d stands nearest to level %s"):format(current, tostring(nearest)))
    assert(contains(box(shown[current]), Drive.screenPoint(Drive.find("Here"))), "the pin's place")
end

local function middleOf(area)
    return (area[1] + area[3]) / 2, (area[2] + area[4]) / 2
end

-- What a row of stars or the pin must stay clear of: every shown button, its bubble and its lock, and the scenery.
local function obstacles(shown)
    local found = {}
    for level, radio in pairs(shown) do
        for _, part in ipairs({"COLOR", "SPEC/bubble"}) do
            local object = radio:GO_Find(part)
            if object and Drive.shown(object) then
                local what = ("the %s of level %d"):format(part, level)
                table.insert(found, {box = box(object), level = level, what = what})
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
                    local area = box(object)
                    local what = ("%s at %d,%d"):format(bed == "Marks" and "a lock" or "the scenery", middleOf(area))
                    table.insert(found, {box = area, what = what})
                end
            end
        end
    end
    return found
end

-- Each won level's row of stars reads as its own: nearer its button than any other, and clear of the other buttons,
-- of every bubble, lock and plant; the pin, which stands in for the stars of its level, too.
local function checkStarsAt(current)
    assert(save.Level() <= current, "the player is past level " .. current)
    while save.Level() < current do
        save.Win(save.Level(), 2, 100)
    end
    nav.GoTo("map")
    Drive.await("SCENE_LOAD_FINISHED")
    Drive.seconds(1)
    local shown = marks.radios(current)
    local around = obstacles(shown)
    local rows = {}
    for level, radio in pairs(shown) do
        local stars = radio:GO_Find("STAR-3")
        if Drive.shown(stars) then
            rows[level] = box(stars)
        end
    end
    local pin = box(Drive.find("Here/Lift/Pin"))
    -- The pin's box grows with its lean; its middle half is the pin.
    local quarterX, quarterY = (pin[3] - pin[1]) / 4, (pin[4] - pin[2]) / 4
    rows[current] = {pin[1] + quarterX, pin[2] + quarterY, pin[3] - quarterX, pin[4] - quarterY}
    local faults = {}
    for level, row in pairs(rows) do
        local what = level == current and "the pin of level " .. level or "the stars of level " .. level
        local x, y = middleOf(row)
        local nearest, below = nil, math.huge
        for other, radio in pairs(shown) do
            local rx, ry = Drive.screenPoint(radio)
            local distance = (rx - x) ^ 2 + (ry - y) ^ 2
            if distance < below then
                nearest, below = other, distance
            end
        end
        if nearest ~= level then
            table.insert(faults, ("%s lie nearest to level %d"):format(what, nearest))
        end
        for _, obstacle in ipairs(around) do
            if obstacle.level ~= level and overlap(row, obstacle.box) then
                table.insert(faults, ("%s touch %s"):format(what, obstacle.what))
            end
        end
    end
    table.sort(faults)
    assert(#faults == 0, table.concat(faults, "; "))
end

function marks.check()
    for _, current in ipairs({4, 8, 11, 12, 16, 17, 25}) do
        if current <= LEVELS and current ~= 8 and current ~= 16 then
            checkAt(current)
        end
        checkStarsAt(current)
    end
end

return marks
