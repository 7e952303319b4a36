-- The members of Drive that wait, and the coroutine that the scenario runs in. Each yield lets one frame pass.

local scenario = coroutine.create((...))

local DEFAULT_PATIENCE = 30
-- Keeps the rounding of the clock from costing a frame.
local SLACK = 1e-6

-- Lua 5.1 cannot yield across a protected call. So that a scenario can still catch the error of a wait, its protected
-- calls run as coroutines that pass the waits on. The game's own threads keep the plain functions.
local plainPcall, plainXpcall = pcall, xpcall
local scenarioThreads = setmetatable({[scenario] = true}, {__mode = "k"})

local function mayWait(call)
    return scenarioThreads[coroutine.running()] and type(call) == "function" and debug.getinfo(call, "S").what ~= "C"
end

local function passWaitsOn(thread, handler, ran, ...)
    if not ran and handler then
        return false, (handler((...)))
    elseif coroutine.status(thread) == "dead" then
        return ran, ...
    end
    return passWaitsOn(thread, handler, coroutine.resume(thread, coroutine.yield(...)))
end

local function callProtected(call, handler, ...)
    local thread = coroutine.create(call)
    scenarioThreads[thread] = true
    return passWaitsOn(thread, handler, coroutine.resume(thread, ...))
end

rawset(_G, "pcall", function(call, ...)
    if mayWait(call) then
        return callProtected(call, nil, ...)
    end
    return plainPcall(call, ...)
end)

rawset(_G, "xpcall", function(call, handler)
    if mayWait(call) then
        return callProtected(call, handler)
    end
    return plainXpcall(call, handler)
end)

function Drive.frames(count)
    for _ = 1, count or 1 do
        coroutine.yield()
    end
end

function Drive.seconds(seconds)
    local due = Drive.clock() + seconds - SLACK
    while Drive.clock() < due do
        Drive.frames(1)
    end
end

function Drive.waitFor(condition, what, seconds)
    seconds = seconds or DEFAULT_PATIENCE
    local due = Drive.clock() + seconds - SLACK
    local result = condition()
    while not result do
        if Drive.clock() >= due then
            error(("waited %g s in vain for %s"):format(seconds, what or "a condition"), 2)
        end
        Drive.frames(1)
        result = condition()
    end
    return result
end

-- What Drive.events will return next, and by name those of them that Drive.await has not answered with.
local events, unawaited = Drive._takeEvents(), {}

local function collectEvents()
    for _, event in ipairs(Drive._takeEvents()) do
        events[#events + 1] = event
        unawaited[event[1]] = unawaited[event[1]] or {}
        table.insert(unawaited[event[1]], event)
    end
end

function Drive.events()
    collectEvents()
    local raised = events
    events, unawaited = {}, {}
    return raised
end

function Drive.await(name, seconds)
    local event = Drive.waitFor(function()
        collectEvents()
        return unawaited[name] and table.remove(unawaited[name], 1)
    end, name, seconds)
    return unpack(event, 2, table.maxn(event))
end

function Drive.tap(path)
    local object = Drive.find(path)
    if not object then
        error("there is no object " .. path, 2)
    end
    Drive.press(Drive.screenPoint(object))
    Drive.frames(1)
    Drive.release()
    Drive.frames(1)
end

function Drive.hostReply(text)
    Drive._postReply(text)
    Drive.frames(1)
end

local PACKAGE = "DRIVE"
local TURN_PATIENCE = 15

local decode = require("cjson").decode

function Drive.board()
    return decode(Drive._board())
end

-- Each {r, g, b, count} of the box, the commonest first.
function Drive.colours(left, bottom, right, top)
    local list = {}
    for key, count in pairs(decode(Drive._colours(left, bottom, right, top))) do
        local r, g, b = key:match("(%d+),(%d+),(%d+)")
        list[#list + 1] = {tonumber(r), tonumber(g), tonumber(b), count}
    end
    table.sort(list, function(a, b)
        return a[4] > b[4] or a[4] == b[4] and (a[1] * 65536 + a[2] * 256 + a[3]) < (b[1] * 65536 + b[2] * 256 + b[3])
    end)
    return list
end

function Drive.puzzle()
    local state = Drive._puzzle()
    return state and decode(state)
end

function Drive.guideEnd()
    local cell = Drive._guideEnd()
    return cell and decode(cell)
end

function Drive.guideLine()
    local line = Drive._guideLine()
    return line and decode(line)
end

function Drive.level(json, options)
    options = options or {}
    local arguments = {package = PACKAGE, level = options.level or 1, index = options.index or 28,
                       practice = {bomb = options.bombs, rocket = options.rockets, rainbow = options.rainbows}}
    Drive.waitFor(function() return not Quorril.SceneLoad_IsLoading() end, "the scene to load")
    Drive._writePackage(PACKAGE, json)
    if Drive.puzzle() then
        BubbleGlobal.LoadPackage(PACKAGE)
        Import("puzzle.screen").Play(arguments)
        -- Or the level before would pass for this one.
        if Drive.puzzle().state ~= "PENDING" then
            error("the package has no level " .. arguments.level, 2)
        end
    else
        Import("ui.nav").GoTo("puzzle", arguments)
    end
    Drive.waitFor(function()
        local puzzle = Drive.puzzle()
        return puzzle and (puzzle.state ~= "PENDING" and puzzle.shooter == "Stay" or Drive.shown(Drive.find("finger")))
    end, "the level to start")
end

function Drive.aimPoint(degrees)
    local x, y, reach = Drive._shooterPoint()
    return x + reach * math.cos(math.rad(degrees)), y + reach * math.sin(math.rad(degrees))
end

function Drive.shoot(degrees, wait)
    Drive.waitFor(function()
        local puzzle = Drive.puzzle()
        return puzzle.shooter == "Stay" and not puzzle.changing
    end, "the shooter", TURN_PATIENCE)

    local x, y = Drive.aimPoint(degrees)
    Drive.press(x, y)
    Drive.frames(2)
    -- Toward the vertical, so that the limits of the aim cannot swallow the nudge.
    Drive.move(degrees > 90 and x + 1 or x - 1, y)
    Drive.frames(2)
    Drive.release()
    Drive.waitFor(function()
        local shooter = Drive.puzzle().shooter
        return shooter ~= "Stay" and shooter ~= "Move"
    end, "the shot to be fired", 1)

    if wait ~= false then
        Drive.waitFor(function()
            local puzzle = Drive.puzzle()
            return not puzzle or puzzle.resting or puzzle.state ~= "PLAY"
        end, "the turn to end", TURN_PATIENCE)
    end
end

function Drive.creatures()
    return cjson.decode(Drive._creatures())
end

function Drive.landings()
    return cjson.decode(Drive._landings())
end

function Drive.look(object)
    return cjson.decode(Drive._look(type(object) == "string" and assert(Drive.find(object), object) or object))
end

local libraries = {}

function Drive.import(name)
    libraries[name] = libraries[name] or assert(loadfile(Drive.sourceDir .. "tests/scenarios/lib/" .. name .. ".lua"))()
    return libraries[name]
end

return {
    resume = function()
        local ran, failure = coroutine.resume(scenario)
        if not ran then
            error(debug.traceback(scenario, tostring(failure)), 0)
        end
        return coroutine.status(scenario) ~= "dead"
    end,
    traceback = function()
        return debug.traceback(scenario)
    end,
}
