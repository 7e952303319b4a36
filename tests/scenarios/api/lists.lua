-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

local _, find = widgets.open()
local column, pages, rows = find("Column"), find("Pages"), find("Column/Rows")
check.equal({ScrollView.GetScrollEndless(column), ScrollView.GetScrollObjects(rows)}, {})
assert(rows:GO_GetComponent(ScrollObjects.GetClassType()))

-- Six rows of 100 in a view of 300.
local list = ScrollView.GetScrollObjects(column)
for _ = 1, 6 do
    rows:GO_AddChild("fixture/Row")
end
-- Before Init a list moves without restricting.
list:RepositionNow()
widgets.checkPlace(rows:GO_GetChild(5), 0, -500)
list:RestrainScroll(5)
Drive.frames(2)
widgets.checkPlace(rows, 0, 500)
rows:GO_SetPosition(0, 100)
list:Init()
list:RestrainScroll(2)
widgets.checkPlace(rows, 0, 300)
list:RestrainScroll(5)
widgets.checkPlace(rows, 0, 400, 1)
list:ResetPosition()
widgets.checkPlace(rows, 0, 100)

for _, instant in ipairs({true, false}) do
    rows:GO_SetPosition(0, 40)
    list:SetRestrictBounds(instant)
    check.near(list:ConstrainOffset().y, instant and 0 or 60, 1)
    Drive.seconds(1.5)
    widgets.checkPlace(rows, 0, 100, 2)
end

local heard = {}
for _, name in ipairs({"OnDragWithinBounds", "OnDragWhenStarted", "OnDragWhenFinished", "OnDragAfterRecycle"}) do
    list[name] = function() heard[name] = true end
end
widgets.drag(column, 0, 100)
check.equal(heard, {OnDragWithinBounds = true, OnDragWhenStarted = true, OnDragWhenFinished = true})
heard, list.OnDragWhenStarted = {}, nil
widgets.drag(column, 0, 100)
check.equal(heard, {OnDragWithinBounds = true, OnDragWhenFinished = true})

-- A reset restricts at once when asked to.
rows:GO_SetPosition(0, 40)
list:Init()
for _, case in ipairs({{true, 100}, {false, 40}, {nil, 40}}) do
    list:ResetPosition(case[1])
    widgets.checkPlace(rows, 0, case[2], 1)
end

-- Five slots, one in view; before Init a ring ignores the momentum.
ScrollView.SetCardSpacing(pages, 100)
local ring = ScrollView.GetScrollEndless(pages)
check.equal(select("#", ring:SetDragMomentum(0)), 0)
ring:Init()
ring:SetCapacity(5)
local slots = ring:GetTab()
check.equal({slots.Length, ring.GO_capa, slots[4].GO_index}, {5, 5, 4})
widgets.checkPlace(slots[4], 400, 0)
assert(pages:GO_GetComponent(ScrollEndless.GetClassType(), 0))
assert(pages:GO_GetComponent(ScrollSurface.GetClassType(), "Ring/Scroll-0"))

local third = find("Pages/Ring/Scroll-2").GO_self
Drive.frames(2)
third.shows = nil
slots[2]:ResetItem()
Drive.frames(2)
check.equal(third.shows, 2)

-- A drag turns the page once it is longer than the gap.
local page
ring.OnDragingPage = function(index) page = index end
ring.OnDragingPage = nil
ring:SetCenterOnChild(true)
ring:SetDragMomentum(0)
ring:SetCenterOnIndex(2)
Drive.seconds(1)
check.equal({page, slots[2]:GetIsNearest(), slots[1]:GetIsNearest()}, {2, true, false})
for _, case in ipairs({{gap = 80, page = 2}, {gap = 10, page = 3}}) do
    ring:SetGapOnSurface(case.gap)
    widgets.drag(pages, -45, 0)
    Drive.seconds(1)
    check.equal(page, case.page)
end

-- A long list reuses its slots.
ring:SetCenterOnChild(false)
ring:ResetPosition()
widgets.checkPlace(slots[0], 0, 0)
ring:SetCapacity(100)
ring:RestrainScroll(50)
Drive.frames(2)
check.equal({slots[0].GO_index, third.shows}, {48, 50})
widgets.checkPlace(slots[2], 0, 0, 1)

ring:SetDragScroll(1)
Drive.seconds(0.2)
widgets.checkPlace(slots[2], 0, 0, 1)
ScrollView.SetScrollWheelFactor(pages, 1)
ring:SetDragScroll(1)
Drive.seconds(0.2)
assert(math.abs(Kestrix.GameObject.GO_GetPosition(slots[2])) > 2, "the wheel moves it")
