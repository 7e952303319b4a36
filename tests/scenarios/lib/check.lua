-- Assertions for scenarios: local check = Drive.import("check"). The last argument may say what is being checked.

local check = {}

local function show(value)
    if type(value) == "string" then
        return ("%q"):format(value)
    elseif type(value) ~= "table" then
        return tostring(value)
    end
    local members = {}
    for key, member in pairs(value) do
        members[#members + 1] = (type(key) == "number" and "" or tostring(key) .. " = ") .. show(member)
    end
    return "{" .. table.concat(members, ", ") .. "}"
end

local function same(a, b)
    if type(a) ~= "table" or type(b) ~= "table" then
        return a == b
    end
    for key, member in pairs(a) do
        if not same(member, b[key]) then
            return false
        end
    end
    for key in pairs(b) do
        if a[key] == nil then
            return false
        end
    end
    return true
end

local function fail(what, expected, actual)
    error(("%sexpected %s, got %s"):format(what and what .. ": " or "", expected, show(actual)), 3)
end

-- Tables are compared member by member.
function check.equal(actual, expected, what)
    if not same(actual, expected) then
        fail(what, show(expected), actual)
    end
end

function check.near(actual, expected, tolerance, what)
    local close = type(actual) == "number" and math.abs(actual - expected) <= (tolerance or 1e-3)
    if not close then
        fail(what, "about " .. expected, actual)
    end
end

-- A text, or one of a list of texts such as Drive.logs(), contains the part.
function check.contains(texts, part, what)
    for _, text in ipairs(type(texts) == "table" and texts or {texts}) do
        if tostring(text):find(part, 1, true) then
            return
        end
    end
    fail(what, "to find " .. show(part), texts)
end

-- The call raises an error that begins with the text.
function check.raises(text, call, ...)
    local ran, failure = pcall(call, ...)
    if ran or tostring(failure):sub(1, #text) ~= text then
        fail(nil, "the error " .. show(text), ran and "no error" or failure)
    end
end

-- Those of a list of events or host calls that have the name.
function check.named(list, name)
    local found = {}
    for _, entry in ipairs(list) do
        if entry[1] == name then
            found[#found + 1] = entry
        end
    end
    return found
end

return check
