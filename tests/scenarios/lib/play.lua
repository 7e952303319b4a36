-- Playing levels as a player does, popups and all: local play = Drive.import("play").

local nav = Import("ui.nav")
local save = Import("game.save")

local play = {}

function play.shown(path)
    local object = Drive.find(path)
    return object ~= nil and Drive.shown(object)
end

-- Waits until a popup has opened and come to rest.
function play.popup(name)
    Drive.waitFor(function() return play.shown(name) end, name)
    Drive.seconds(0.4)
end

function play.escape(frames)
    Drive.key("Escape", true)
    Drive.frames(frames or 2)
    Drive.key("Escape", false)
    Drive.frames(3)
end

-- Replaces the game's levels by that many of a red row below a green one. Two shots straight up win.
function play.useTwoRowLevels(count, moves)
    local bubbles, levels = {}, {}
    for x = 0, 9 do
        bubbles[#bubbles + 1] = {x = x, y = 0, c = 0}
        bubbles[#bubbles + 1] = x < 9 and {x = x, y = 1, c = 1} or nil
    end
    for level = 1, count do
        levels[level] = {bubbles = bubbles, boardCondition = {
            color = {0, 1}, startColor = {0, 1}, starScore = {100, 1000, 100000}, moveCount = moves}}
    end
    Quorril.SaveDataText("res/bubble-package/novice_package.json", cjson.encode({target = levels}))
end

function play.pressPlay()
    play.popup("StartPopup")
    Drive.tap("StartPopup/Window/Play")
    Drive.frames(3)
end

-- Goes to the map once no screen is loading, and lets it settle for that long (1 s).
function play.toMap(seconds)
    Drive.waitFor(function() return not Quorril.SceneLoad_IsLoading() end, "the screen")
    nav.GoTo("map")
    Drive.frames(2)
    Drive.waitFor(function() return not Quorril.SceneLoad_IsLoading() end, "the map")
    Drive.seconds(seconds or 1)
end

-- Opens a level, with those before it won, and gets past its start popup.
function play.start(level)
    for won = save.Level(), level - 1 do
        save.Win(won, 1, 1)
    end
    Drive.waitFor(function() return not Quorril.SceneLoad_IsLoading() end, "the scene")
    nav.GoTo("puzzle", {level = level})
    play.pressPlay()
end

return play
