local check = Drive.import("check")

local named = setmetatable({}, {__tostring = function() return "named" end})
Drive.expectError("[LUA]bad")

-- The function, the line, the number of arguments, the arguments.
for _, case in ipairs({
    {"Log", "[LUA]", 0},
    {"Log", "[LUA]{0} stays", 1, "{0} stays"},
    {"LogNote", "[LUA]1.5 (nil)", 3, "{0} {1}", 1.5, nil},
    {"LogWarning", "[LUA]True 2.00 {1}", 4, "{0} {1:F2} {2}", true, 2, "{1}"},
    {"LogError", "[LUA]bad named", 2, "bad {0}", named},
}) do
    Drive.logs()
    Quorril[case[1]](unpack(case, 4, 3 + case[3]))
    check.equal(Drive.logs(), {case[2]})
end
check.raises("[SafeCall] : exception \n", Quorril.Log, "{1}", "one")
check.equal(Drive.logs(), {})
Quorril.Log("{0}", Drive.find("Camera"))
check.contains(Drive.logs(), "[LUA]Camera")

Drive.expectError("failed call lua function : slow")
Quorril.LogPerf("work", function() error("slow", 0) end)
local lines = Drive.logs()
check.contains(lines[1], "stack traceback")
check.contains(lines[2], "Perf [work] : ")

check.equal({Quorril.StrIsIP("10.0.0.1"), Quorril.StrIsIP("::1"), Quorril.StrIsIP("localhost")}, {true, true, false})
Quorril.SetGMConfig("colour", "red")
check.equal(Quorril.GetGMConfig("colour"), "red")
Quorril.SetGMConfig("colour", nil)
check.equal(Quorril.GetGMConfig("colour"), nil)
Quorril.GMLoad()
Quorril.GMReconnect(false, "localhost")
Quorril.GMReconnect(true)
check.equal(Quorril.GetGMConnected(), false)
