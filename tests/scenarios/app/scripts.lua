-- options: --fixture app
local check = Drive.import("check")

-- Modules.
local loaded = {}
Quorril.AddonLoadCallback(function(name) loaded[#loaded + 1] = name end)
check.equal({Quorril.LoadModule("nowhere"), Quorril.AddonLoadRetry("nowhere")}, {false, false})
assert(Quorril.AddonLoadRetry("fixture.counter") and Quorril.LoadModule("fixture.counter"))
check.equal(Import("fixture.counter").runs, 1)
assert(Quorril.AddonLoadRetry("fixture.counter"))
Quorril.AddonLoadCallback(nil)
Quorril.AddonLoadRetry("fixture.counter")
check.equal({Import("fixture.counter").runs, #loaded}, {3, 2})

local constants = {}
assert(Quorril.LoadXCode(constants, "fixture/constants"))
check.equal(constants, {LIVES = 5})

-- Protected calls.
check.equal({Quorril.PCallLuaFile("lua/src/fixture/double", nil, {_M = {number = 4}})}, {8, "done"})
Drive.expectError("[CallLuaFile] failed call file lua/src/fixture/double")
check.equal(select("#", Quorril.PCallLuaFile("lua/src/fixture/double")), 0)
check.equal({Quorril.PCall(math.modf, 2.5)}, {true, 2, 0.5})
Drive.expectError("[PCall] failed : oops")
local succeeded, message = Quorril.PCall(error, "oops", 0)
check.equal(succeeded, false)
check.contains(message, "stack traceback")

for _, case in ipairs({{nil, false}, {false, false}, {0, false}, {-1, true}, {"", true}, {{}, true}, {print, true}}) do
    check.equal(Quorril.Check(case[1]), case[2], tostring(case[1]))
end

for _, case in ipairs({{"trigger", 50, 100}, {"step", 100000, 4096}, {"log", 0, 0}, {"other", 7, 7}, {nil, 7, nil}}) do
    check.equal(Quorril.LuaGcSet(case[1], case[2]), case[3], case[1])
end

-- Timers.
check.raises("bad timer update function", Quorril._Internal_CreateTimer, nil, "name", 0)
check.raises("Converter : bad function", Quorril._Internal_CreateTimer, 5, "name", 0)
local calls, updates, ticks = 0, Quorril.GetUpdateTickCount(), Quorril.GetTickCount()
Quorril._Internal_CreateTimer(function()
    calls = calls + 1
    return calls < 3
end, "thrice", 0)
Drive.frames(6)
check.equal({calls, Quorril.GetUpdateTickCount() - updates}, {3, 6})
check.near(Quorril.GetTickCount() - ticks, 100, 1)
assert(Quorril.GetPerfTick() <= Quorril.GetPerfTick())

local queue = Quorril._Internal_GetTimerQueue(Drive.find("Camera"))
assert(queue and queue == Quorril._Internal_GetTimerQueue(Drive.find("Camera")))
Drive.expectError("timer queue self pointer")
check.equal(select("#", Quorril._Internal_GetTimerQueue(5)), 0)
check.contains(Drive.logs(), "timer queue self pointer is null")
check.equal(select("#", Quorril._Internal_GetTimerQueue(Quorril.CacheAsset("fixture/dot"))), 0)
check.contains(Drive.logs(), "timer queue self pointer is bad type : ")

-- The event store keeps the latest value of a key alive.
local weak = setmetatable({}, {__mode = "v"})
local function insert(position)
    local value = {}
    weak[position] = value
    Quorril._Internal_InsertEvent(7, value)
end
insert(1)
insert(2)
Drive.frames(2)
collectgarbage()
assert(not weak[1] and weak[2])
