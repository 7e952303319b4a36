-- options: --edit
-- Every palette button draws its own code, also after a colour that its bubble has no picture for.
local check = Drive.import("check")
local editor = Drive.import("editor")

-- Type and colour; "-" keeps the colour of the brush before.
local BUBBLES = [[
    Red 0/0  Green 0/1  Blue 0/2  Yellow 0/3  Pink 0/4  Orange 0/5  Cyan 0/6  Random 0/99  Fusion 11/0
    RandomFusion 11/99  ColorMine 18/0  Rainbow 35/0  Bomb 33/0  Rocket 34/-  Wood 10/0  Goldkey 6/0  WaterBomb 22/0
    SpikePink 3/0  Waterballoon 32/0  ColorBottle 17/0  IceCube 1/0  Lightning 5/0  Copy 2/0  Goldcoin 13/0
    SpikeAwake 30/0  SpikeDisable 31/0  Cloud 9/0  Morph 4/-  Wing 23/-  Ghost 20/-  GhostDisable 21/-  SilverKey 24/-
    Pinata 15/1  Paint 60/-  BossCat 2000/0  BossDog 2001/0  BossWorm 2002/0  BossSparrow 2003/0  BossTree 2004/0
    BossOwl 2005/0  BossFirefly 2006/0  BossSnake 2007/0  BossSpider 2008/0]]
local LAYERS = {bubbles = BUBBLES, covers = "Leaves 19/0  Rope 16/0  Rotary 25/0", creators = "Bee 26/-  Ladybird 27/-"}

editor.await()
for _, before in ipairs({{brush = "Random", color = 99}, {brush = "Blue", key = "f", color = 22}}) do
    editor.click("Toolbar/New")
    local expected = {}
    -- The covers and creators land on the plain colours at the start of row 0.
    for _, layer in ipairs({"bubbles", "covers", "creators"}) do
        local cells = {}
        -- A button that the screen lacks is for the content check to name.
        for name, code in LAYERS[layer]:gmatch("(%a+) (%S+)") do
            if Drive.find("Click" .. name) then
                local x, y = #cells % 9, math.floor(#cells / 9)
                editor.click("Click" .. before.brush)
                editor.hit(before.key)
                editor.draw(name, x, y)
                cells[#cells + 1] = ("%d,%d:%s"):format(x, y, code:gsub("%-", before.color))
            end
        end
        expected[layer] = table.concat(cells, " ")
    end
    local level = editor.save()
    for layer, cells in pairs(expected) do
        check.equal(editor.describe(level[layer]), cells, layer .. " after " .. before.brush)
    end
end
