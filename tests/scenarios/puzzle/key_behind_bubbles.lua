-- Level 6 is the first whose goal is its golden key, and the key sits inside its bunch: no first shot, of any of its
-- colours, swapped or not, and from any angle, lands beside the key or brings it down.
local check = Drive.import("check")
local play = Drive.import("play")

local LEVEL, GOLDEN_KEY = 6, 6

local function keyCount()
    local count = 0
    for _, widget in ipairs(Drive.board()) do
        if widget.t == GOLDEN_KEY then count = count + 1 end
    end
    return count
end

local function begin(swap)
    play.start(LEVEL)
    Drive.seconds(0.7)
    if swap then
        Drive.tap("Stand/Swap")
        Drive.seconds(0.5)
    end
    return Drive.puzzle().current.c
end

begin(false)
check.equal(keyCount(), 1, "the key at the start")
local landings, colours, shot = Drive.landings(), {}, 0
assert(#landings > 0, "no landings")
for _, swap in ipairs({false, true}) do
    for _, cell in ipairs(landings) do
        local colour = begin(swap)
        if not colours[colour] then colours[colour], shot = true, shot + 1 end
        Drive.shoot(cell.degrees)
        Drive.seconds(0.5)
        local what = ("a first shot of colour %d at %d,%d"):format(colour, cell.x, cell.y)
        check.equal(Drive.puzzle().state, "PLAY", what)
        check.equal(keyCount(), 1, what)
    end
end
check.equal(shot, 4, "every colour of the level was shot first")
