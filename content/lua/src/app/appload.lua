-- The scripts' share of the start. The game counts as started once its first screen is up.

-- Glue modes: only the first opens the title screen.
local FIRST_START, PLAIN = 11000, 0

local function waitUntil(condition)
    while not condition() do
        coroutine.yield(false)
    end
end

local function enter(scene, mode)
    Quorril.LoadScene(scene, false, mode)
    waitUntil(function()
        return not Quorril.SceneLoad_IsLoading()
    end)
end

local function start()
    waitUntil(Quorril.MB.LoadCheck)
    -- Nothing may spawn, sound or take touches before this.
    Quorril.PoolManager_LoadData()
    enter("glue", FIRST_START)
    enter(Launch.edit and "editor" or "map", PLAIN)
    return true
end

function Load()
    Quorril.AppLoad_SetTicker(coroutine.wrap(start))
end
