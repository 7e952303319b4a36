-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

local screen, find = widgets.open()
local toy, arm, hand, puppet = find("Toy"), find("Toy/Arm"), find("Toy/Arm/Hand"), find("Toy/Puppet")

-- Children are picked by index or by path, and indexes out of range give nil.
check.equal({arm.GO_index, toy.GO_childCount}, {0, 2})
arm.GO_index, puppet.GO_index = 7.9, 8
check.equal({toy:GO_GetChild(0).GO_index, toy:GO_GetChild(1.9).GO_index, hand.GO_parent.GO_index}, {7, 8, 7})
check.equal({toy:GO_GetChild(2), toy:GO_GetChild(-1), toy:GO_Find("Hand"), toy.GO_self}, {})
for _, case in ipairs({
    {"Kestrix.BoxCollider", nil, true}, {"Kestrix.BoxCollider", true, true}, {"Kestrix.Animator", nil, false},
    {"Kestrix.Animator", 1, true}, {"Kestrix.Animator", "1", false}, {"Kestrix.Animator", 2, false},
    {"Kestrix.BoxCollider2D", "Arm/Hand", true}, {"Kestrix.BoxCollider2D", "Leg", false},
}) do
    check.equal(toy:GO_GetComponent(case[1], case[2]) ~= nil, case[3], case[1] .. " of " .. tostring(case[2]))
end
check.equal(screen.gameObject:GO_GetVexilSlider("Slider").value, 1)
check.equal(find("Button"):GO_GetFontString(0):GetLeftPad(), 50)
check.equal(find("Red"):GO_GetVexilLazyTexture():GetLeftPad(), 50)
check.equal(toy:GO_GetVexilTexture(), nil)

-- A z that is no number keeps the present one.
toy:GO_SetPosition(10, 20, "high")
toy:GO_SetScale(2, 2, 5)
toy:GO_SetScale(2, 4)
check.equal({{toy:GO_GetPosition()}, {toy:GO_GetScale()}}, {{10, 20, 3}, {2, 4, 5}})

-- Turns add up, and local points are rounded up.
toy:GO_RotateDegree(30)
toy:GO_RotateDegree(60)
local above = toy.GO_worldPoint
above.y = above.y + 41 / 640
check.equal(toy:GO_WorldPointToLocal(above).x, 21)
toy.GO_worldPoint = Vector3(10.2, 0, 0)
check.equal(toy:GO_WorldPointToLocal(Vector3(0, 0, 0), 1), Vector3(-10, 0, 0))

-- A new parent keeps the place in the world.
local red = find("Red")
red.GO_parent = find("Window")
red:GO_MarkParentAsChanged()
widgets.checkPlace(red, 50, 430)
hand.GO_parent = nil
check.equal({hand.GO_parent, arm.GO_childCount}, {nil, 0})

-- Components.
red:GO_EnableComponent(VexilLazyTexture.GetClassType(), false)
check.equal(widgets.colour(red), widgets.BLACK)
red:GO_EnableComponent("VexilLazyTexture", true)
check.equal(widgets.colour(red), widgets.RED)
toy.GO_depth, arm.GO_depth = -4, -4
check.equal({toy.GO_depth, arm.GO_depth}, {-4})
toy:GO_DeleteComponent("Kestrix.BoxCollider", true)
red:GO_DeleteComponent("VexilLazyTexture", false)
assert(toy.GO_depth == nil and red:GO_GetVexilLazyTexture())
Drive.frames(1)
check.equal(red:GO_GetVexilLazyTexture(), nil)
pcall(toy.GO_DeleteComponent, toy, "Kestrix.Transform", true)
check.equal({toy:GO_GetScale()}, {2, 4, 5}, "an object keeps its transform")

-- Spawned objects go back to the pool, and come out of it again.
local row = arm:GO_AddChild("fixture/Row")
row.GO_index = 42
arm:GO_DestroyChild(1)
check.equal(row.GO_active, true)
arm:GO_DestroyChild(0)
check.equal({row.GO_active, arm.GO_childCount}, {false, 0})
check.equal(arm:GO_AddChild("fixture/Row").GO_index, 42)
row:GO_DestroySelf()
check.equal(arm.GO_childCount, 0)

-- The per-frame function survives its own failure, may replace itself, and rests with its object.
local calls = 0
Drive.expectError("stumble")
arm.GO_onUpdate = function()
    calls = calls + 1
    if calls == 1 then
        error("stumble")
    end
    arm.GO_onUpdate = function() calls = calls + 10 end
end
Drive.frames(3)
arm.GO_active = false
Drive.frames(3)
arm.GO_active, arm.GO_onUpdate = true, nil
Drive.frames(3)
check.equal(calls, 12)

-- The state machine slides the puppet by 60 units a second.
puppet:GO_PlayAnimation("slide", 2)
Drive.seconds(0.5)
toy:Animator_Stop("Puppet")
Drive.seconds(0.5)
widgets.checkPlace(puppet, 60, 0, 3)
local animator = puppet:GO_GetComponent("Kestrix.Animator")
toy:Animator_Play("slide", "Puppet")
Kestrix.GameObject.Animator_PlayByParam(animator, "mood", 1, "slide", 0.75)
Drive.frames(1)
widgets.checkPlace(puppet, 90, 0, 3)
check.equal(Kestrix.GameObject.Animator_GetCurrentStateLength(animator), 2)
Drive.expectError("GO_PlayAnimation err.not find Animator")
Drive.expectError("bad arg 2, need child name.")
toy:GO_PlayAnimation("slide")
puppet:Animator_Stop("")
local logs = Drive.logs()
check.contains(logs, "GO_PlayAnimation err.not find Animator")
check.contains(logs, "bad arg 2, need child name.")
