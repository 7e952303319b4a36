local check = Drive.import("check")
local garden = Drive.import("creatures")

-- The far cat is above the screen, where it neither counts nor acts.
Drive.setMonster(garden.CAT, 40, 1, 0, 0)
garden.level("r g b r C b r g b r\n" .. ("b r g b r g b r g\nr g b r g b r g b r\n"):rep(14))
garden.pass()
check.equal(garden.all(garden.FOG), {})

-- The faces are those of the first three kinds that are left.
local display = Drive.find("Field"):GO_AddChild("addons/parvos/BossAIFace")

local function faces()
    BubblePuzzle.ClickBossFace(display)
    local shown = {}
    for i = 1, 3 do
        local face = display:GO_Find("FACE-" .. i)
        if Drive.shown(face) then
            local look = Drive.look(face)
            shown[i] = {look.atlas:match("[^/]*$"), (face:GO_GetPosition()), look.width}
        end
    end
    return shown
end

for _, kind in ipairs({garden.CAT, garden.DOG, garden.SPIDER, garden.SPARROW}) do
    Drive.setMonster(kind, garden.HIT, 0, 0, 0)
end
garden.level("r C C D S B g b r g")
check.equal(faces(), {{"CAT", -134, 130}, {"DOG", 0, 130}, {"SPIDER", 134, 130}})
for _, x in ipairs({1, 3, 4}) do
    Drive.hitCreature(x, 0)
end
check.equal(faces(), {{"CAT", -90, 170}, {"BIRD", 90, 170}})
Drive.hitCreature(2, 0)
check.equal(faces(), {{"BIRD", 0, 200}})
Drive.hitCreature(5, 0)
check.equal(faces(), {})
