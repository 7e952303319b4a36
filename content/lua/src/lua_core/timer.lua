-- Timers, in real seconds. One that has an owner, a scene object or a component, ends when that is destroyed;
-- a callback that fails ends its timer too.
--
--     local blink = Timer.Every(0.5, function() Toggle(self) end, self.gameObject)
--     Timer.After(3, function() blink:Stop() end, self.gameObject)

local Timer = {UPDATE = 0, LATE_UPDATE = 1, FIXED_UPDATE = 2}
Timer.__index = Timer
_G.Timer = Timer

-- The game calls element 1 of an object's queue when the object is destroyed.
local function stopAll(queue)
    for timer in pairs(queue.timers) do
        timer:Stop()
    end
end

local function timersOf(owner)
    local queue = Quorril._Internal_GetTimerQueue(owner)
    if queue and not queue.timers then
        queue[1], queue.timers = stopAll, {}
    end
    return queue and queue.timers
end

-- `tick` runs in every phase of its kind for as long as it returns true.
local function start(name, tick, owner, phase)
    local timer = setmetatable({running = true}, Timer)
    if owner then
        timer.siblings = timersOf(owner)
        if not timer.siblings then
            timer:Stop()
            return timer
        end
        timer.siblings[timer] = true
    end
    Quorril._Internal_CreateTimer(function()
        if timer.running and not tick() then
            timer:Stop()
        end
        return timer.running
    end, name, phase or Timer.UPDATE)
    return timer
end

function Timer:Stop()
    self.running = false
    if self.siblings then
        self.siblings[self] = nil
    end
end

-- Calls back with the seconds since the last call, until the callback returns false.
function Timer.EveryFrame(callback, owner, phase)
    local last = Quorril.GetTickCount()
    return start("EveryFrame", function()
        local now = Quorril.GetTickCount()
        local elapsed = (now - last) / 1000
        last = now
        return callback(elapsed) ~= false
    end, owner, phase)
end

-- Until the callback returns false. Calls that a pause has swallowed are not made up for.
function Timer.Every(seconds, callback, owner)
    local period = math.max(seconds * 1000, 1)
    local due = Quorril.GetTickCount() + period
    return start("Every", function()
        local late = Quorril.GetTickCount() - due
        if late < 0 then
            return true
        end
        due = due + (math.floor(late / period) + 1) * period
        return callback() ~= false
    end, owner)
end

-- Once, and never inside this call.
function Timer.After(seconds, callback, owner)
    return Timer.Every(seconds, function()
        callback()
        return false
    end, owner)
end
