-- Each kind of bubble, cover or creature that the game's levels bring is named and explained, in every language, by
-- the start popup of the first level that has it; the start popups of other levels announce nothing.
local check = Drive.import("check")
local play = Drive.import("play")
local levels = Import("game.levels")
local nav = Import("ui.nav")
local texts = Import("game.texts")

local TWO_COLORS, RANDOM = 10, 99
local FIRST_FILLER, LAST_FILLER = 40, 43
-- Types that a player meets as one thing: a booster as a shot and on the board; the two phases of ghosts, of spikes.
local SAME_AS = {[7] = 33, [8] = 35, [12] = 34, [21] = 20, [31] = 30}

local function kindOf(t, c)
    if t == 0 then
        return c >= TWO_COLORS and c ~= RANDOM and "two colours" or nil
    elseif t >= FIRST_FILLER and t <= LAST_FILLER then
        return nil
    end
    return "type " .. (SAME_AS[t] or t)
end

local function text(path)
    local label = Drive.find("StartPopup/Window/" .. path)
    return Drive.shown(label) and Drive.look(label).text or false
end

local function announcement()
    return {text("Novelty"), text("About")}
end

-- Whether a name and an explanation show.
local function explains(words)
    return words[1] and words[2] and words[1] ~= "" and words[2] ~= ""
end

local function openLevel(level)
    Drive.waitFor(function() return not Quorril.SceneLoad_IsLoading() end, "the scene")
    Drive.events()
    nav.GoTo("puzzle", {level = level})
    Drive.await("SCENE_LOAD_FINISHED")
    play.popup("StartPopup")
end

-- The shipped drawings, one level each; the content build passes over names that begin with "_" or "." and notes.
local function drawingCount()
    local listing = assert(io.popen(("ls -A '%scontent/bubble-package/novice_package.levels'"):format(Drive.sourceDir)))
    local drawings = 0
    for name in listing:lines() do
        if not name:find("^[_.]") and not name:find("%.md$") then
            drawings = drawings + 1
        end
    end
    listing:close()
    return drawings
end

local seen, count = {}, levels.Count()
check.equal(count, drawingCount())
for level = 1, count do
    openLevel(level)
    local brought = {}
    for _, widget in ipairs(Drive.board()) do
        local kind = kindOf(widget.t, widget.c)
        if kind and not seen[kind] then
            seen[kind] = level
            brought[#brought + 1] = kind
        end
    end
    local what = "level " .. level
    if #brought == 0 then
        check.equal(announcement(), {false, false}, what)
    else
        check.equal(#brought, 1, what .. " brings " .. table.concat(brought, " and "))
        local _, _, _, _, newKind, newColor = BubblePuzzle.GetGoal()
        check.equal(kindOf(newKind, newColor), brought[1], what)
        local english = announcement()
        assert(explains(english), what .. " names and explains " .. brought[1])

        texts.SetLanguage("zh_cn")
        openLevel(level)
        local chinese = announcement()
        texts.SetLanguage("en_us")
        assert(explains(chinese) and chinese[1] ~= english[1] and chinese[2] ~= english[2],
               what .. " in Chinese: " .. tostring(chinese[1]) .. " / " .. tostring(chinese[2]))
    end
end
