-- Calls what the program offers to scripts with arguments that make no sense: local misuse = Drive.import("misuse").
-- Any result and any error will do. What fails a scenario is a crash, a hang or a sanitizer's report.
-- With MISUSE_TRACE set in the environment, each call is printed before it is made.

local misuse = {mostArguments = 6}

local MIXED_CALLS, MIXED_CALLS_PER_FRAME = 60, 10
local NAN, HUGE = 0 / 0, 1e300
local TRACE = os.getenv("MISUSE_TRACE")

assert(not require("socket.core").udp4(), "the scenario needs the option --sealed")
Drive.expectError("")

local function deadHandle()
    local frame = Wogui.CreateFrame("Dead", Quorril.CacheAsset("addons/glue/GlueScreen"))
    local object = frame.gameObject
    Wogui.DestroyFrame("Dead")
    Drive.frames(1)
    assert(not Quorril.Check(object))
    return object
end

local function vector(number)
    return {x = number, y = number, z = number, r = number, g = number, b = number, a = number}
end

-- No text here leads out of the working folder. The list begins with nil, so it carries its length.
local function oddValues()
    local values = {
        nil, true, 0, -1, 2 ^ 31 - 1, -2 ^ 31, HUGE, -math.huge, NAN, "", "text", "\255\0{9", ("long"):rep(2000), {},
        vector(NAN), vector(HUGE), function() end, error, coroutine.create(vector), newproxy(true), deadHandle(),
        Kestrix.GameObject, ("bytes"):ToByteArray(), Import("game.tables").Store(),
    }
    values.n = table.maxn(values)
    return values
end

-- These get a call past its first checks, so that its other arguments are used.
local PLAUSIBLE = {1, 1, 2, 4, 0.5, 100, false, vector(1), "OnClick", "Linear", "UIWidget", "green", "addons/ui/Sprite"}

-- Every registered function that can be reached from the globals, each {name=, call=, class=}, in the order of their
-- names. `class` is the metatable that a method or a property's accessor belongs to.
function misuse.discover()
    local found, seen = {}, {[Drive] = true, [package] = true}
    local queue = {{table = _G, path = ""}}
    local function visit(value, path, class)
        if type(value) == "table" and not seen[value] then
            queue[#queue + 1] = {table = value, path = path .. ".", class = class}
        elseif Drive.isRegistered(value) and not seen[value] then
            found[#found + 1] = {name = path, call = value, class = class}
        else
            return
        end
        seen[value] = true
    end
    for _, place in ipairs(queue) do
        for key, value in next, place.table do
            visit(value, place.path .. tostring(key), place.class)
        end
        local meta = getmetatable(place.table)
        if not place.class and type(meta) == "table" then
            visit(meta, place.path:sub(1, -2), rawget(meta, "__gc") and meta)
        end
    end
    table.sort(found, function(a, b) return a.name < b.name end)
    return found
end

local function isOf(handle, class)
    local meta = getmetatable(handle)
    while meta and meta ~= class do
        meta = getmetatable(meta)
    end
    return meta ~= nil
end

local function call(entry, count, arguments)
    if TRACE then
        local texts = {}
        for i = 1, count do
            local value = arguments[i]
            texts[i] = type(value) == "table" and "{x = " .. tostring(rawget(value, "x")) .. "}" or tostring(value)
            texts[i] = texts[i]:sub(1, 40)
        end
        io.stderr:write(entry.name, "(", table.concat(texts, ", "), ")\n")
    end
    return (pcall(entry.call, unpack(arguments, 1, count)))
end

-- What a call has accepted does its harm later, when it is laid out, animated and drawn.
local function letItAct()
    Drive.frames(1)
    Drive.pixel(0, 0)
    Drive.logs()
    Drive.events()
end

-- Each odd value in every place behind the leading arguments.
local function callWithEach(entry, odd, leading)
    for index = 1, odd.n do
        local arguments, accepted = {unpack(leading)}, false
        for count = #leading + 1, misuse.mostArguments do
            arguments[count] = odd[index]
            accepted = call(entry, count, arguments) or accepted
        end
        if accepted then
            letItAct()
        end
    end
end

local function anyOf(list)
    return list[math.random(list.n or #list)]
end

local function callWithMixtures(entry, odd, live, subjects)
    local kinds = {odd, odd, PLAUSIBLE, PLAUSIBLE, live}
    for round = 1, MIXED_CALLS do
        local arguments = {}
        for place = 1, misuse.mostArguments do
            arguments[place] = anyOf(anyOf(kinds))
        end
        if entry.class or round % 2 == 0 then
            arguments[1] = anyOf(subjects)
        end
        for count = 1, misuse.mostArguments do
            call(entry, count, arguments)
        end
        if round % MIXED_CALLS_PER_FRAME == 0 then
            letItAct()
        end
    end
end

-- Tries each function whose name `wanted` accepts. Before each, `setUp` gives the live handles to use, among which
-- must be one of the function's class.
function misuse.run(wanted, setUp)
    local tried = 0
    for _, entry in ipairs(misuse.discover()) do
        if wanted(entry.name, entry.class ~= nil) then
            local odd, live, subjects = oddValues(), setUp(), {}
            for _, handle in ipairs(live) do
                subjects[#subjects + 1] = (not entry.class or isOf(handle, entry.class)) and handle or nil
            end
            assert(subjects[1], "no live handle for " .. entry.name)
            call(entry, 0, {})
            for _, handle in ipairs(live) do
                call(entry, 1, {handle})
            end
            callWithEach(entry, odd, {})
            callWithEach(entry, odd, {subjects[1]})
            callWithMixtures(entry, odd, live, subjects)
            tried = tried + 1
        end
    end
    assert(tried > 0)
    print(tried .. " functions were tried")
end

-- For `run`: the names that begin with one of these.
function misuse.named(...)
    local prefixes = {...}
    return function(name)
        for _, prefix in ipairs(prefixes) do
            if name:sub(1, #prefix) == prefix then
                return true
            end
        end
        return false
    end
end

-- For `run`: a new screen of the fixture "api", with an object and a component of every class.
function misuse.widgets()
    Wogui.DestroyFrame("Screen")
    Drive.frames(1)
    local screen, find = Drive.import("widgets").open()
    local column, ring = ScrollView.GetScrollObjects(find("Column")), ScrollView.GetScrollEndless(find("Pages"))
    find("Column/Rows"):GO_AddChild("fixture/Row")
    column:Init()
    ring:Init()
    ring:SetCapacity(9)
    local live = {
        find("Toy"), screen.gameObject, screen.Component, screen.u_label, screen.u_red, screen.u_button, screen.u_check,
        screen.u_slider, screen.u_input, column, ring, find("Pages/Ring"):GO_GetChild(0).GO_self.Component,
        find("Sprite"):GO_GetVexilTexture(), find("Gauge"):GO_GetVexilLazyTexture(),
        find("Photo"):GO_GetComponent("VexilHttpTexture"), find("Item"):GO_GetComponent("DragDropItem"),
        find("DragRoot"):GO_AddChild("addons/parvos/BubbleLINE"):GO_GetComponent("BubbleLINE"),
    }
    for _, path in ipairs({"Toy/Puppet", "Bob", "Jelly", "Steps", "Shine", "Window", "Column", "Pages"}) do
        live[#live + 1] = find(path)
    end
    return live
end

return misuse
