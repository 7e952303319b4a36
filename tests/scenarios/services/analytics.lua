-- options: --host sandbox
local check = Drive.import("check")

local atStart = Drive.hostCalls()
check.equal(check.named(atStart, "CheckForConsent"), {{"CheckForConsent"}})
check.equal(check.named(atStart, "SetUserId"), {{"SetUserId", Quorril.GetDeviceID()}})

Drive.expectError("Bad json str: ")
for _, case in ipairs({
    {"x", '{"b": "1", "a": 2}', calls = {{"LogEvent", "x", "b", "1", "a", "2"}}},
    {"gotAdward", "{}", calls = {{"LogEvent", "gotAdward"}, {"FB_logAdImpressionEvent", "gotAdward"}}},
    {"adward", "{}", calls = {{"LogEvent", "adward"}}},
    {"list", "[1]", calls = {}},
    {"broken", "{", calls = {}},
}) do
    Quorril.Firebase_LogEvent(case[1], case[2])
    check.equal(Drive.hostCalls(), case.calls, case[1])
end
check.contains(Drive.logs(), "Bad json str: ")

Quorril.FirebaseEventLevelUp(12, "cat")
check.equal(Drive.hostCalls(),
            {{"LogEvent", "level_up", "level", "12", "character", "cat"}, {"FB_logAchieveLevelEvent", "12"}})
