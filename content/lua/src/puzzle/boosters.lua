-- The three boosters. `name` is how the controller's events spell it, `item` how the save does, `award` is its id in
-- the radish's event, `shape` the picture in which it flies, and `level` the level that unlocks and teaches it.

ALL = {
    {name = "RAINBOW", item = "rainbow", button = "Rainbow", level = 17, price = 60, award = 21003, shape = 3},
    {name = "BOMB", item = "bomb", button = "Bomb", level = 27, price = 90, award = 21001, shape = 2},
    {name = "ROCKET", item = "rocket", button = "Rocket", level = 37, price = 90, award = 21002, shape = 1},
}

-- The booster whose field has that value, or nil.
function With(field, value)
    for _, booster in ipairs(ALL) do
        if booster[field] == value then
            return booster
        end
    end
end
