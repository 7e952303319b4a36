-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

local screen, find = widgets.open()
local button, toggle, slider, input = screen.u_button, screen.u_check, screen.u_slider, screen.u_input
local item = find("Item"):GO_GetComponent(DragDropItem.GetClassType())
local sprite = find("Sprite"):GO_GetComponent(TextureGraphic.GetClassType())

local notes = {}
local function note(name)
    return function(_, ...) table.insert(notes, {name, ...}) end
end
local function takeNotes()
    local taken = notes
    notes = {}
    return taken
end

-- Disabled controls take no touches.
for name, control in pairs({Button = button, Check = toggle, Slider = slider, Input = input, Sprite = sprite}) do
    find(name):GO_SetScript("OnClick", note(name))
    control:Disable()
    Drive.tap(name)
    check.equal(takeNotes(), {})
    control:Enable()
    Drive.tap(name)
    check.equal(takeNotes(), {{name}})
end
input:Disable()
find("Input"):GO_VexilClickEnable()
find("Button"):GO_VexilClickDisable()
find("Bob"):GO_VexilClickDisable()
Drive.tap("Button")
Drive.tap("Input")
check.equal(takeNotes(), {{"Input"}})
button:Enable()

-- An input, until it is disabled.
input.text = "ab"
Drive.text("c")
Drive.frames(2)
input:Disable()
Drive.text("d")
Drive.frames(2)
check.equal({input.text, input:GetTextField():GetLeftPad()}, {"abc", 100})

-- A function replaces the one before, which is released, even from inside it.
local weak = setmetatable({}, {__mode = "v"})
weak.first = function() button:SetScript("OnClick", note("second")) end
button:SetScript("OnClick", weak.first)
Drive.tap("Button")
Drive.tap("Button")
collectgarbage()
check.equal({takeNotes(), weak.first, button:GetScript("OnClick")}, {{{"second"}}})

Drive.expectError("[PCall error]")
toggle:SetScript("OnClick", function() error("slip") end)
toggle:SetChecked(false)
Drive.tap("Check")
check.contains(Drive.logs(), "slip")
check.equal({toggle:GetChecked(), widgets.colour(toggle:GetCheckedTexture())}, {true, widgets.BLUE})

-- The events of a touch, with their arguments.
local target = find("Target")
for _, event in ipairs({"OnPointerDown", "OnPointerUp", "OnSelect", "OnUpdateSelect", "OnPointerEnter",
                        "OnPointerExit", "OnDragStart", "OnDragStop", "OnTooltip"}) do
    target:GO_RemoveScript(event, note(event))
end
target:GO_SetScript("OnDrag", function(object, x, y)
    table.insert(notes, {"OnDrag", object.GO_index, x, y, Wogui.GetLastTouchPos().x, Wogui.GetTouchPos().x})
end)
target.GO_index = 5
Drive.press(610, 890)
Drive.seconds(2)
Drive.move(612, 890)
Drive.frames(1)
Drive.move(670, 900)
Drive.frames(2)
Drive.release()
Drive.frames(2)
local seen = takeNotes()
for name, expected in pairs({
    OnPointerDown = {{"OnPointerDown", true}, {"OnPointerDown", false}},
    OnSelect = {{"OnSelect", true}, {"OnSelect", false}},
    OnTooltip = {{"OnTooltip", true}, {"OnTooltip", false}},
    OnDragStart = {{"OnDragStart"}},
    OnDrag = {{"OnDrag", 5, 60, 10, 612, 670}},
    OnDragStop = {{"OnDragStop"}},
    OnPointerUp = {},
}) do
    check.equal(check.named(seen, name), expected)
end

-- A button's sprites.
button:SetNormalTexture("blue")
button:SetHighlightTexture("green")
button:SetPressedTexture("step_2")
check.equal(widgets.colour(button), widgets.BLUE)
Drive.press(Drive.screenPoint(button))
check.equal(widgets.colour(button), widgets.RED)
Drive.release()
Drive.frames(1)
takeNotes()

-- A slider has one script function at most.
slider.OnValueChanged = note("old")
slider.OnValueChanged = note("new")
slider.value = 7
slider.OnValueChanged = nil
check.equal({slider.value, takeNotes()}, {1, {{"new"}}})
slider.value = 0.25
check.equal({slider.value, takeNotes()}, {0.25, {}})

-- Parts and depth.
check.equal({button:GetFontString("Caption"):GetLeftPad(), button:GetLazyTexture(1) ~= nil}, {50, true})
assert(button:GetTexture() and slider:GetTexture() and toggle:GetTexture("Mark") and input:GetFontString())
check.equal({slider:GetFontString(), toggle:GetFontString(), toggle:GetLazyTexture(0), input:GetTexture()}, {})
for _, control in ipairs({button, toggle, item}) do
    control.GO_depth = -2
    check.equal(control.GO_depth, -2)
end

-- An item reports its drop and goes home, unless it is to stay.
item:SetScript("OnDragDropStart", note("start"))
item:SetScript("OnDragDropRelease", function(_, surface) table.insert(notes, {"drop", surface.GO_index}) end)
widgets.drag(item, 500, 0)
check.equal({takeNotes(), item.Staying}, {{{"start"}, {"drop", 5}}, false})
widgets.checkPlace(item, -250, 250)

item.StayWhenRelease, item.StayDragFree = true, true
check.equal({item.StayWhenRelease, item.StayDragFree}, {true, true})
widgets.drag(item, 500, 0)
check.equal(item.Staying, true)
item:SnapToStation(Vector3(0, 0.5, 0))
item:RecycleStation()
check.equal({item.Staying, item.StayWhenRelease}, {false, false})
widgets.checkPlace(item, 0, 320)

takeNotes()
item.interactable = false
widgets.drag(item, 100, 0)
check.equal({item.interactable, takeNotes()}, {false, {}})
