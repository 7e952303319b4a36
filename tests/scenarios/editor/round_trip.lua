-- options: --edit
-- Loading and saving keeps every level that the game ships.
local check = Drive.import("check")
local editor = Drive.import("editor")

editor.await()
-- Adding a level writes the others as they were read.
editor.click("Toolbar/New")
local shipped = editor.levels()
table.remove(shipped)
assert(#shipped > 0)

for number in ipairs(shipped) do
    BubbleCreator.LoadLevelDraw(number)
    Drive.frames(2)
    BubbleCreator.SaveLevel(number)
end

local function padded(list, defaults)
    for index, default in ipairs(defaults) do
        defaults[index] = list[index] or default
    end
    return defaults
end

local saved = editor.levels()
for number, level in ipairs(shipped) do
    level.key = ""
    for _, layer in ipairs({"bubbles", "covers", "creators"}) do
        table.sort(level[layer], function(a, b) return a.y < b.y or a.y == b.y and a.x < b.x end)
    end
    local condition = level.boardCondition
    condition.starScore = padded(condition.starScore, {0, 0, 0})
    condition.startColor = padded(condition.startColor, {0, 1, 2, 3, 4})
    condition.color = #condition.color > 0 and condition.color or {0, 1, 2, 3, 4, 5, 6}
    for member, value in pairs(level) do
        check.equal(saved[number][member], value, ("%s of level %d"):format(member, number))
    end
end
