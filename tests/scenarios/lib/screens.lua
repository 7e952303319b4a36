-- Getting about the map, the store and the spin by real taps: local screens = Drive.import("screens").

local play = Drive.import("play")
local save = Import("game.save")

local screens = {}

function screens.open(button, popup)
    Drive.tap(button)
    play.popup(popup)
end

function screens.belongings()
    local counts = {}
    for _, item in ipairs(save.ITEMS) do
        counts[item] = save.Count(item)
    end
    return counts
end

-- A slow drag up or down the screen, which ends without momentum.
function screens.drag(x, y, distance)
    Drive.press(x, y)
    for step = 1, 20 do
        Drive.frames(1)
        Drive.move(x, y + distance * step / 20)
    end
    Drive.seconds(0.5)
    Drive.release()
    Drive.seconds(0.7)
end

-- By store id, the height in the list of each item that is shown.
function screens.storeLayout()
    local heights = {}
    for id = 11000, 11012 do
        local item = ParvoStore.GetStoreItem(id)
        heights[id] = item and item.GO_active and select(2, item:GO_GetPosition()) or nil
    end
    return heights
end

return screens
