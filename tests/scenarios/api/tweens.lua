-- options: --fixture api
local check = Drive.import("check")
local widgets = Drive.import("widgets")

local _, find = widgets.open()
local toy = find("Toy")

local function reset()
    toy:GO_TweenVexilKill()
    toy:GO_SetPosition(0, 0, 0)
end

-- Each move replaces the one before: where it is after half a second, and where it comes to rest.
for _, case in ipairs({
    {"GO_TweenPosition", {Vector3(100, 0, 0), 1}, half = {50, 0}, rest = {100, 0}},
    {"GO_TweenPosition", {Vector3(100, 0, 0), 1, "inquad"}, half = {25, 0}, rest = {100, 0}},
    {"GO_TweenPosition", {Vector3(100, 0, 0), 60, nil, true}, half = {30, 0}, rest = {100, 0}},
    {"GO_TweenCoinPosition", {Vector3(40, 0, 0), 1.2, "Linear"}, half = {0, 40}, rest = {40, 0}},
    {"GO_TweenVexilSwing", {Vector3(0, 80, 0), 0.5, nil, 3}, half = {0, 80}, rest = {0, 80}},
}) do
    reset()
    toy:GO_TweenPosition(Vector3(-500, -500, 0), 9)
    toy[case[1]](toy, unpack(case[2], 1, 4))
    Drive.frames(30)
    widgets.checkPlace(toy, case.half[1], case.half[2], 4)
    Drive.seconds(1.5)
    widgets.checkPlace(toy, unpack(case.rest))
end

-- A kill may complete; an unknown ease leaves the running tween alone.
reset()
toy:GO_TweenPosition(Vector3(100, 0, 0), 1)
check.raises(widgets.FAILURE, toy.GO_TweenPosition, toy, Vector3(), 1, "Sideways")
toy:GO_TweenVexilKill(true)
widgets.checkPlace(toy, 100, 0)

-- A punch of two loops is still out after the first.
reset()
toy:GO_TweenVexilPunch(Vector3(30, 0, 0), 0.5, 2)
Drive.seconds(0.8)
assert(toy:GO_GetPosition() > 10)
Drive.seconds(0.3)
widgets.checkPlace(toy, 0, 0)

-- A shake keeps to whole units and to its strength until late, and ends at rest.
reset()
toy:GO_ShakePosition(2, 20, 20)
local widest = 0
for frame = 1, 125 do
    Drive.frames(1)
    local x, y = toy:GO_GetPosition()
    check.equal(x % 1, 0)
    widest = frame > 80 and math.max(widest, math.sqrt(x * x + y * y)) or 0
end
check.near(widest, 20, 1.5)
widgets.checkPlace(toy, 0, 0)

-- A button returns to the scale that it was tweened to, and so does a pop.
Drive.tap("Toy")
toy:GO_TweenVexilScale(Vector3(0, 0, 1), Vector3(2, 2, 1), 0.3)
check.equal(toy:GO_GetScale(), 0)
Drive.seconds(0.5)
Drive.tap("Toy")
Drive.seconds(0.5)
toy:GO_TweenVexilPopScale()
Drive.seconds(0.25)
check.near(toy:GO_GetScale(), 2.4)
Drive.seconds(0.5)
check.near(toy:GO_GetScale(), 2)

-- A fade replaces the earlier fade, and stops the object's other motions where they are.
local window, left = find("Window"), find("Window/Left")
local function tilt()
    local edge, middle = left.GO_worldPoint, window.GO_worldPoint
    return math.deg(math.atan2(edge.y - middle.y, middle.x - edge.x))
end
window:GO_TweenVexilFade(1, 0, 5)
window:GO_TweenVexilShakeRound()
window:GO_TweenVexilPopScale()
Drive.frames(5)
window:GO_TweenVexilFade(0, 0.5, 0.5, "Linear")
local scale, tilted = window:GO_GetScale(), tilt()
assert(scale > 1.02 and math.abs(tilted) > 0.5, "both were under way")
Drive.seconds(1)
check.near(widgets.colour(left)[1], 128, 2)
check.near(window:GO_GetScale(), scale)
check.near(tilt(), tilted)

local hand = find("Toy/Arm/Hand")
hand:GO_SetPosition(100, 0)
local function angle()
    local tip, middle = hand.GO_worldPoint, toy.GO_worldPoint
    return math.deg(math.atan2(tip.y - middle.y, tip.x - middle.x))
end
local function turnIn(seconds)
    local before = angle()
    Drive.seconds(seconds)
    return (angle() - before + 180) % 360 - 180
end

-- Degrees in the half second after each command: routines take two steps a frame, and add up.
for index, case in ipairs({{4, nil, 10}, {1, 30, 30}, {1, 30, 60}, {2, 9, 30}, {7, 90, 30}, {3, nil, 0}}) do
    toy:GO_TweenVexilRotate(case[1], case[2])
    check.near(turnIn(0.5), case[3], 1.5, "command " .. index)
end
toy:GO_TweenVexilRotate(1, 30)
toy:GO_TweenVexilRotate(2, 0.25)
check.near(turnIn(0.5), 15, 2, "after a wait")
toy:GO_TweenVexilRotate(3)

-- The wobbles go on until they are killed.
for _, wobble in ipairs({"GO_TweenVexilShakePunch", "GO_TweenVexilShakeRound"}) do
    toy[wobble](toy)
    Drive.seconds(5)
    assert(math.abs(turnIn(0.1)) > 0.1, wobble)
    toy:GO_TweenVexilKill()
    check.equal(turnIn(0.1), 0)
end

-- The idle motions.
local bob, jelly, steps, shine = find("Bob"), find("Jelly"), find("Steps"), find("Shine")
bob:GO_TweenVexilUpDown(true, 0.25)
jelly:GO_TweenVexilPudding(true, true)
Drive.seconds(0.25)
widgets.checkPlace(bob, 0, 10, 0.5)
assert(jelly:GO_GetScale() > 1)
bob:GO_TweenVexilUpDown(false)
jelly:GO_TweenVexilPudding(false)
Drive.seconds(0.25)
check.equal({{bob:GO_GetPosition()}, {jelly:GO_GetScale()}}, {{0, 0, 0}, {1, 1, 1}})

steps:GO_TweenVexilAnimSprite()
check.equal(widgets.colour(steps, -10), widgets.GREEN)
Drive.seconds(0.2)
check.equal(widgets.colour(steps, -10), widgets.RED)

local unlit = widgets.colour(shine, -25)[1]
shine:GO_TweenVexilFlowLight(100, 0.05)
Drive.waitFor(function()
    local x, y = Drive.screenPoint(shine)
    return Drive.pixel(x - 25, y) > unlit
end, "the sweep", 0.3)

-- A coin flies between world points and is recycled; an unknown shape is ignored.
bob:GO_TweenVexilCoinRoutee(99, Vector3(), Vector3())
bob:GO_TweenVexilCoinRoutee(0, Vector3(-0.5, 0, 0), Vector3(0.5, 0, 0))
check.equal(bob.GO_childCount, 1)
local coin = bob:GO_GetChild(0)
check.near(coin.GO_worldPoint.x, -0.5)
Drive.seconds(0.5)
check.near(coin.GO_worldPoint.x, 0.33, 0.05)
Drive.seconds(0.2)
check.equal({bob.GO_childCount, coin.GO_active}, {0, false})
