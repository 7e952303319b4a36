-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

local screen, find = widgets.open()
local label, red, sprite = screen.u_label, screen.u_red, find("Sprite"):GO_GetVexilTexture()
local photo = find("Photo"):GO_GetComponent("VexilHttpTexture")
local file = Drive.dataDir .. "photo.png"
Wogui.ScreenSnapshot(red, file)
photo:SetHttpTexture(file)
Drive.frames(1)

-- A label without a size follows its text, which cannot be read back.
label.text = 1000
label:SetTextHeight(40.9)
local half = label:GetLeftPad()
label:SetTextHeight(80)
check.near(label:GetLeftPad(), 2 * half, 3)
check.equal(label.text, nil)
for _, font in ipairs({"1002", "1004", "2002", "2004"}) do
    label:SetBitmapFont(Quorril.CacheAsset("font-stable/WORDART-" .. font), 0, 0)
    label.text = "-"
    local r, _, b = unpack(widgets.colour(label))
    assert(math.max(r, b) > 0 and (r > b) == (font > "2000"), font)
end
label.text = "--"
half = label:GetLeftPad()
label:SetBitmapFont(find("Toy"), 20)
check.near(label:GetLeftPad(), half + 10, 1, "the font stays, with the new spacing")
label.text = "-"
label:SetTextColor(Color(0, 1, 0))
check.equal(widgets.colour(label)[1], 0)
label:TweenVexilPopScale(3)
Drive.seconds(0.25)
check.near(find("Label"):GO_GetScale(), 3)

-- A new picture takes its own size only when asked to.
sprite:SetTexture("blue")
check.equal({widgets.colour(sprite), widgets.size(sprite)}, {widgets.BLUE, {80, 40}})
sprite:SetTexture("step_1", true)
check.equal(widgets.size(sprite), {40, 40})
for _, texture in ipairs({red, photo}) do
    texture:SetBaseOnWidth(80)
    check.equal(widgets.size(texture), {80, 40})
    texture:SetBaseOnHeight(60)
    check.equal(widgets.size(texture), {120, 60})
    texture:SetDrawAlpha(0.5)
    check.near(widgets.colour(texture)[1], 128, 2)
    texture:SetDrawAlpha(1)
end
red:SetTexture("fixture/halves", true)
check.equal({widgets.size(red), red:GetLeftPad()}, {{60, 20}, 30})

red:SetTextureColor(Color(0, 1, 1))
check.equal(widgets.colour(red, -10), {0, 255, 255})
for _, case in ipairs({{7, true}, {-1, false}, {1, true}, {2, false}}) do
    for _, picture in ipairs({sprite, red}) do
        picture:SetDrawFlip(case[1])
        check.equal(widgets.colour(picture, -10)[2] == 0, case[2], "flip " .. case[1])
    end
end

local gauge = find("Gauge"):GO_GetVexilLazyTexture()
gauge:SetFillAmount(0.5)
check.equal({widgets.colour(gauge, -10), widgets.colour(gauge, 10)}, {widgets.RED, widgets.BLACK})

-- Depth, also of a named child.
photo:SetPosition(red:GetPosition())
photo:SetDrawDepth(1)
check.equal(widgets.colour(red, 10), widgets.RED)
VexilLazyTexture.SetDrawDepth(screen.gameObject, 2, "Red")
check.equal(widgets.colour(red, 10), widgets.BLUE)

-- Graying a group skips what is inactive.
local left, right = find("Window/Left"), find("Window/Right")
right.GO_active = false
find("Window"):GO_SetVexilGrayscale(true)
right.GO_active = true
check.equal({widgets.colour(left)[2] > 0, widgets.colour(right)}, {true, widgets.RED})

-- The members that the classes share.
for index, widget in ipairs({label, sprite, red, photo}) do
    widget:SetPosition(index, 2, 3)
    check.equal({widget:GetPosition()}, {index, 2, 3})
end
for name, widget in pairs({Label = label, Sprite = sprite, Red = red, Photo = photo, Slider = screen.u_slider,
                           Input = screen.u_input, Button = screen.u_button, Check = screen.u_check}) do
    widget:SetVisible(false)
    check.equal(find(name).GO_active, false, name)
end
for name, widget in pairs({Sprite = sprite, Red = red, Button = screen.u_button, Check = screen.u_check,
                           Item = find("Item"):GO_GetComponent("DragDropItem")}) do
    widget.GO_index = #name
    check.equal({widget.GO_index, find(name).GO_index}, {#name, #name})
end
find("Button/Caption").GO_active = false
screen.u_button:SetVisible(true)
check.equal(find("Button/Icon").GO_active, true, "children that were all off")

-- A wheel's segment gets its picture's width and an icon's height; one that keeps its aspect stays square.
local wheel = screen.gameObject:GO_AddChild("fixture/Wheel")
LuckySpinPopup.ClickEnterPopup(wheel)
Drive.frames(1)
local native = Drive.look(wheel:GO_Find("Native"))
assert(native.height ~= 64 and native.width ~= 64, "a picture of another size")
for path, size in pairs({["Face/coinItem-1"] = {native.width, 64}, ["Face/coinItem-2"] = {64, 64}}) do
    local look = Drive.look(wheel:GO_Find(path))
    check.equal({look.width, look.height}, size, path)
end
