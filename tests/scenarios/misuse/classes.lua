-- options: --sealed --size 36x64 --fixture api
-- The methods and properties of every class but that of objects.
local misuse = Drive.import("misuse")

local request
Quorril.NetWWWRequest("127.0.0.1", nil, function(sent) request = sent end, nil)
Drive.waitFor(function() return request end, "a request")

local isOfObjects = misuse.named("Kestrix.GameObject.")
misuse.run(function(name, inClass) return inClass and not isOfObjects(name) end, function()
    local live = misuse.widgets()
    live[#live + 1] = request
    return live
end)
