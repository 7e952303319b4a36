-- For the scenarios of the fixture "api": its screen, and ways to see what a widget shows.
local check = Drive.import("check")

local widgets = {
    FAILURE = "[SafeCall] : exception \n",
    RED = {255, 0, 0},
    GREEN = {0, 255, 0},
    BLUE = {0, 0, 255},
    BLACK = {0, 0, 0},
}

function widgets.create(name)
    return Wogui.CreateFrame(name, Quorril.CacheAsset("fixture/" .. name))
end

-- The screen's self table, and a function that finds its objects.
function widgets.open()
    local screen = widgets.create("Screen")
    screen.Component:Show()
    Drive.frames(2)
    return screen, function(path) return (assert(screen.gameObject:GO_Find(path), path)) end
end

function widgets.colour(object, right)
    Drive.frames(1)
    local x, y = Drive.screenPoint(object)
    return {Drive.pixel(x + (right or 0), y)}
end

function widgets.size(object)
    return {Wogui.ScreenSnapshot(object, Drive.dataDir .. "size.png")}
end

function widgets.checkPlace(object, x, y, tolerance)
    local actualX, actualY = Kestrix.GameObject.GO_GetPosition(object)
    check.near(actualX, x, tolerance, "x")
    check.near(actualY, y, tolerance, "y")
end

-- In ten steps and then a rest, which leaves little momentum.
function widgets.drag(object, right, up)
    local x, y = Drive.screenPoint(object)
    Drive.press(x, y)
    for step = 1, 10 do
        Drive.frames(1)
        Drive.move(x + right * step / 10, y + up * step / 10)
    end
    Drive.frames(30)
    Drive.release()
    Drive.frames(2)
end

return widgets
