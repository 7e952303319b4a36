-- options: --size 720x1280
-- The map looks as it does in the pictures of docs/, at its start, in the middle and at its end, whatever layers
-- it is drawn in. A pixel may differ a little, as pictures are sampled differently when they are put together: most
-- by 3, the outline of the game's name by up to 18.
local check = Drive.import("check")
local screens = Drive.import("screens")

local TOLERANCE = 20

local function looksLike(picture)
    Drive.seconds(2)
    local count, largest = Drive.differences(Drive.sourceDir .. "docs/map-" .. picture .. ".png", TOLERANCE)
    check.equal(count, 0, picture .. ": pixels that differ by more than " .. TOLERANCE .. "; at most " .. largest)
end

looksLike("start")
screens.drag(360, 1000, -700)
looksLike("middle")
for _ = 1, 6 do
    screens.drag(360, 1000, -800)
end
looksLike("end")
