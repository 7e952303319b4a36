-- The update script; docs/updates.md has its protocol. It downloads nothing: an update is a few signed files that have
-- been put into the update folder. It records and shows their version, and starts the game.

local START_GAME = 0

-- An update names its version in the route. A missing key reads as the empty text, and an empty entry as nil.
local function resourceVersion()
    local version = r5aux.GetConfig("resVersion") or ""
    return version ~= "" and version or r5aux.currentVer
end

local function report(id, progress)
    r5aux.FireProgress(r5aux.GetLocaleText("update." .. id), progress)
end

local function recordVersion()
    local version = resourceVersion()
    if version ~= r5aux.currentVer then
        r5aux.SetVersion(version)
    end
    r5aux.SetVerInfo(r5aux.GetLocaleText("update.VERSION"):format(r5aux.appVer, version))
    report("STARTING", 0.2)
end

local steps = {recordVersion}

function onDownloadFinished()
    return table.remove(steps, 1) or START_GAME
end

report("CHECKING", 0)
