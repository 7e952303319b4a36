-- The members of Drive that wait, and the coroutine that the scenario runs in. Each yield lets one frame pass.

local scenario = coroutine.create((...))

local DEFAULT_PATIENCE = 30
-- Keeps the rounding of the clock from costing a frame.
local SLACK = 1e-6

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
