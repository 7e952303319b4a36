-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

-- A frame starts hidden, and is made once per name.
local screen = widgets.create("Screen")
local frame = screen.Component
assert(Wogui.Screen == screen and Wogui.CreateFrame("Screen", Quorril.CacheAsset("fixture/Cover")) == screen)
assert(Wogui.GetVexilParent():GO_Find("Screen").GO_self == screen)
check.equal({frame:GetName(), frame:IsShown()}, {"Screen", false})
check.equal(widgets.colour(screen.u_red), widgets.BLACK)
frame:Show(2)
check.equal({frame:IsShown(), screen.gameObject:GO_GetPosition()}, {true, 0, 0, 1280})
frame:Show()
check.equal(widgets.colour(screen.u_red), widgets.RED)
check.equal({Wogui.CreateFrame("Other", 7), Wogui.CreateFrame("Row", Quorril.CacheAsset("fixture/Row"))}, {})
assert(Wogui.CreateFrame("", Quorril.CacheAsset("fixture/Cover")) and Wogui[""] == nil)

-- Strata and level decide which frame is in front.
local cover = widgets.create("Cover").Component
cover:Show()
frame:SetFrameStrata("DIALOG")
for _, case in ipairs({{"HIGH", 50, widgets.RED}, {"DIALOG", 0, widgets.RED}, {"DIALOG", 5, widgets.BLUE}}) do
    cover:SetFrameStrata(case[1])
    cover:SetFrameLevel(case[2])
    check.equal({cover:GetFrameStrata(), cover:GetFrameLevel(), widgets.colour(screen.u_red)}, case)
end
check.raises(widgets.FAILURE, cover.SetFrameStrata, cover, "dialog")
cover:Hide()
check.equal({cover:IsShown(), widgets.colour(screen.u_red)}, {false, widgets.RED})

-- An event arrives once, without arguments, while the frame is bound.
frame:RegisterEvent("PING")
frame:RegisterEvent("PING")
Wogui.SendVexilEvent("PING", "dropped")
frame:UnregisterEvent("PING")
Wogui.SendVexilEvent("PING")
check.equal(screen.events, {{"PING"}})

-- Points.
local point = Wogui.WorldToScreenPoint(screen.gameObject:GO_Find("Red").GO_worldPoint)
check.near(point.x, 610)
check.near(point.y, 1190)
check.near(Wogui.ScreenToWorldPoint(Vector3(360, 1280, 0)).y, 1)
check.equal(select("#", Wogui.GetTouchPos()), 0)

-- A frame made again before its predecessor has gone stays in the directory.
Wogui.DestroyFrame("Screen")
local successor = widgets.create("Screen")
Drive.frames(2)
assert(screen.destroyed and successor ~= screen and Wogui.Screen == successor)
Wogui.DestroyFrame("Screen")
Drive.frames(2)
check.equal(Wogui.Screen, nil)
check.raises("invalid arguments to method: Frame:Hide", frame.Hide, frame)
