-- What grows beside the map's path. Each spot goes through its pictures from entry to entry; the lists differ in
-- length, so no two stretches look the same.

local TREES = {"TREE-APPLE", "TREE-BLOSSOM", "TREE-PEAR"}
local FLOWERS = {"FLOWERS-PINK", "FLOWERS-WHITE", "MUSHROOMS", "FLOWERS-BLUE", "ROCKS"}
local BUSHES = {"BUSH-WHITE", "BUSH-PINK", "BUSH-BLUE", "MUSHROOMS"}

-- x, y and pictures. The spots beyond 360 show on wide screens.
local ALONG_THE_PATH = {
    {-310, 12, {"BUSH-BLUE", "BURROW", "BUSH-PINK", "POND", "FENCE"}},
    {-420, 205, TREES},
    {350, 200, TREES},
    {170, 242, {"FENCE", "POND", "CARROTS", "BUSH-WHITE"}},
    {340, 20, BUSHES},
    {315, -120, FLOWERS},
    {-110, -178, FLOWERS},
    {-470, 40, TREES},
    {470, -20, TREES},
    {-440, -120, BUSHES},
    {450, 150, FLOWERS},
}

local AROUND_THE_LOGO = {
    {-365, 190, {"TREE-BLOSSOM"}},
    {312, 205, {"TREE-APPLE"}},
    {110, 215, {"CARROTS"}},
    {-300, -205, {"FLOWERS-PINK"}},
    {300, -200, {"MUSHROOMS"}},
    {-440, -40, {"TREE-PEAR"}},
    {440, -60, {"TREE-BLOSSOM"}},
    {-430, -290, {"BUSH-WHITE"}},
    {430, -290, {"BUSH-BLUE"}},
}

function Plant(bed, entry, underClouds)
    local spots = entry == 0 and AROUND_THE_LOGO or underClouds and {} or ALONG_THE_PATH
    for index = 1, #ALONG_THE_PATH do
        local plant = bed:GO_GetChild(index - 1) or bed:GO_AddChild("addons/map/Scenery")
        local spot = spots[index]
        plant.GO_active = spot ~= nil
        if spot then
            local x, y, pictures = unpack(spot)
            plant:GO_SetPosition(x, y)
            plant:GO_GetVexilTexture():SetTexture(pictures[(entry + index - 1) % #pictures + 1], true)
        end
    end
end
