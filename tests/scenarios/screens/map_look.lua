-- options: --size 720x1280
-- The map looks as it does in the pictures of docs/, at its start, in the middle and at its end, whatever layers
-- it is drawn in. Pictures that are put together at content build are sampled once instead of each on its own, which
-- moves a pixel by 3 at most, but for the outline of the game's name, drawn at its size instead of at twice it.
local check = Drive.import("check")
local screens = Drive.import("screens")

local TOLERANCE, EDGES = 8, 2000
local MOST = 64
-- Set, it takes the pictures anew where the map has changed on purpose: a level added, or a level's novelty moved.
local RETAKE = os.getenv("MAP_LOOK_RETAKE")

local function looksLike(picture)
    Drive.seconds(2)
    local file = Drive.sourceDir .. "docs/map-" .. picture .. ".png"
    if RETAKE then
        Drive.screenshot(file)
        return
    end
    local count, largest = Drive.differences(file, TOLERANCE)
    assert(count <= EDGES, picture .. ": " .. count .. " pixels differ by more than " .. TOLERANCE)
    check.equal(Drive.differences(file, MOST), 0, picture .. ": pixels beyond " .. MOST .. "; at most " .. largest)
end

looksLike("start")
screens.drag(360, 1000, -700)
looksLike("middle")
for _ = 1, 6 do
    screens.drag(360, 1000, -800)
end
looksLike("end")
