-- options: --fixture app --size 360x640
local check = Drive.import("check")

-- Two frames hold an object of one name, and the later one is shown.
local clicks = 0
Quorril.LoadAsset("fixture/Pad", function(template)
    Wogui.CreateFrame("Hidden", template)
    local pad = Wogui.CreateFrame("Shown", template)
    pad.Component:SetFrameStrata("DIALOG")
    pad.Component:Show()
end)
Drive.find("Shown/Dot"):GO_SetScript("OnClick", function() clicks = clicks + 1 end)
Drive.frames(1)

check.equal(Drive.find("own/Dot"), nil, "only whole names count")
check.equal({Drive.pixel(80, 470)}, {255, 0, 0})
check.equal(Drive.colours(Drive.screenBox(Drive.find("Shown/Dot"))), {{255, 0, 0, 400}}, "the dot's box, all red")
Drive.tap("Dot")
check.equal(clicks, 1)

Drive.press(80, 470)
Drive.move(300, 100)
Drive.release()
Drive.frames(4)
check.equal(clicks, 1, "a finger is released where it has moved to")

Drive.screenshot(Drive.dataDir .. "shots/screen.png")
check.equal(Quorril.LoadDataText("shots/screen.png"):sub(2, 4), "PNG")

-- A wait may be protected, however deeply.
local began = Drive.clock()
local ran, inner, failure = pcall(pcall, error, "plain")
check.equal({ran, inner, failure}, {true, false, "plain"})
ran, inner, failure = pcall(function() return pcall(Drive.await, "NEVER", 0.5) end)
check.equal({ran, inner}, {true, false})
check.contains(failure, "waited 0.5 s in vain for NEVER")
check.near(Drive.clock() - began, 0.5)
check.equal({xpcall(function() error(Drive.frames(1) or "late", 0) end, string.upper)}, {false, "LATE"})
