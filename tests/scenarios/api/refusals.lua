-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

local screen, find = widgets.open()
local GameObject = Kestrix.GameObject
local toy, label, red = find("Toy"), screen.u_label, screen.u_red
local INVALID = "invalid arguments to method: "

local function readProperty(object, name) return object[name] end
local function writeProperty(object, name) object[name] = nil end

-- The count is checked first.
for class, usages in pairs({
    [Wogui] = {'CreateFrame("name", "prefab")', 'DestroyFrame("frameName")'},
    [LuaCSFrame] = {'RegisterEvent("event")', 'UnregisterEvent("event")', "GetName()", 'SetFrameStrata("Strata")',
                    'SetFrameLevel("frameLevel")', "Hide()", "IsShown()"},
    [FontString] = {"SetVisible(bool)", 'SetTextHeight("fontHeight")', 'SetTextColor("textColor")'},
    [InputField] = {'Enable("void")', 'SetScript("type", function)', 'GetScript("type")'},
    [Button] = {'SetNormalTexture("path")', 'SetHighlightTexture("path")', 'SetPressedTexture("path")'},
    [CheckButton] = {"GetChecked()", "GetCheckedTexture()", 'Disable("void")'},
    [VexilHttpTexture] = {"SetDrawAlpha(bool)"},
}) do
    for _, usage in ipairs(usages) do
        check.raises("Usage: " .. usage, class[usage:match("%w+")])
    end
end

-- An object does not pass for its widget, nor does one widget for another.
for _, case in ipairs({
    {"Frame:Show", LuaCSFrame.Show, screen.gameObject},
    {"Component:SetVisible", FontString.SetVisible, find("Label"), true},
    {"Component:SetVisible", FontString.SetVisible, label, 1},
    {"Component:SetDrawAlpha", red.SetDrawAlpha, screen.u_button, 1},
    {"Component:SetBaseOnWidth", red.SetBaseOnWidth, toy, 1},
    {"Component:SetBaseOnHeight", red.SetBaseOnHeight, toy, 1},
    {"GameObject:MarkAsChanged", toy.GO_MarkParentAsChanged, label},
    {"FontString:SetTextHeight", label.SetTextHeight, label, "tall"},
    {"FontString:SetTextColor", label.SetTextColor, label, 1},
    {"FontString:SetBitmapFont", label.SetBitmapFont, label, "font"},
    {"FontString:GetLeftPad", label.GetLeftPad, red},
    {"VexilLazyTexture:SetTextureColor", red.SetTextureColor, red, "red"},
    {"VexilLazyTexture:SetFillAmount", red.SetFillAmount, red, "half"},
    {"VexilHttpTexture:SetHttpTexture", VexilHttpTexture.SetHttpTexture, red, ""},
    {"InputField:Enable", InputField.Enable, screen.u_button},
    {"CheckButton:SetChecked", CheckButton.SetChecked, screen.u_button, true},
    {"DragDropItem.SnapToStation", DragDropItem.SnapToStation, toy},
    {"ScrollObjects.ConstraitOffset", ScrollObjects.ConstrainOffset},
    {"ScrollSurface.ResetItem", ScrollSurface.ResetItem},
    {"Slider.value", readProperty, Slider, "value"},
    {"DragDropItem.backWhenRelease", readProperty, DragDropItem, "StayWhenRelease"},
    {"ScrollSurface.gid", readProperty, ScrollSurface, "GO_index"},
    {"ScrollObjects.OnDragWhenStarted", writeProperty, ScrollObjects, "OnDragWhenStarted"},
    {"V7UIScrollEndless.OnDragingPage", writeProperty, ScrollEndless, "OnDragingPage"},
    {"GO_AddChild", toy.GO_AddChild, toy, "fixture/Missing"},
}) do
    check.raises(INVALID .. case[1], unpack(case, 2))
end
Drive.expectError("fixture/Missing")

for _, case in ipairs({
    {"invalid arguments to method TextureGraphic:SetTexture", TextureGraphic.SetTexture, red, ""},
    {"invalid self to method: LuaToScriptObject:SetScript", Button.SetScript, 1, "OnClick", print},
    {"invalid self to method: LuaToScriptObject:GetName", LuaCSFrame.GetName, 1},
    {"Lua callback type must be LuaFunction!", toy.GO_SetScript, toy, "OnClick", "print"},
    {"Cann't find text arguments: Component:GetFontString", toy.GO_GetFontString},
    {"Cann't find texture arguments: GameObject:GetTexture", toy.GO_GetVexilTexture},
    {"Cann't find texture arguments: GameObject:GetSlider", toy.GO_GetVexilSlider},
    {"Unknown member name text", writeProperty, FontString, "text"},
    {"null type", toy.GO_GetComponent, toy},
    {"bad type name : Nothing", toy.GO_EnableComponent, toy, "Nothing"},
    {"need Type, got GameObject", toy.GO_DeleteComponent, toy, toy},
    {widgets.FAILURE, toy.GO_GetFontString, false, "Child"},
    {widgets.FAILURE, toy.GO_SetScript, toy, "onclick", print},
    {widgets.FAILURE, toy.Animator_Stop, toy, "Leg"},
    {widgets.FAILURE, toy.GO_Find, toy},
    {widgets.FAILURE, Wogui.SendVexilEvent},
    {widgets.FAILURE, Wogui.ScreenSnapshot, red},
}) do
    check.raises(unpack(case))
end

-- Once the object is gone, most motions ignore it and the rest raise.
Wogui.DestroyFrame("Screen")
Drive.frames(2)
for name in ([[DestroySelf PlayAnimation TweenPosition TweenCoinPosition TweenVexilUpDown TweenVexilScale
    TweenVexilSwing TweenVexilFade TweenVexilKill TweenVexilFlowLight TweenVexilPunch TweenVexilAnimSprite
    TweenVexilPopScale TweenVexilShakePunch TweenVexilShakeRound TweenVexilPudding TweenVexilCoinRoutee
]]):gmatch("%S+") do
    check.equal(select("#", GameObject["GO_" .. name](toy)), 0, name)
end
for name in ([[GetComponent EnableComponent DeleteComponent Find GetChild DestroyChild SetPosition GetPosition
    SetScale GetScale RotateDegree ShakePosition GetVexilLazyTexture VexilClickEnable VexilClickDisable
    SetVexilGrayscale WorldPointToLocal TweenVexilRotate
]]):gmatch("%S+") do
    check.raises(widgets.FAILURE, GameObject["GO_" .. name], toy, "UIWidget")
end
check.raises("Attempt to index text on a nil value", writeProperty, label, "text")
check.equal({ScrollSurface.GetIsNearest(), DragDropItem.interactable}, {false})
