-- The popup before a level: its goal, over the board that has just been built.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/StartPopup"

local function goalText(keys, guardians)
    if keys > 0 and guardians > 0 then
        return "puzzle.GOAL-GUARDED-KEYS"
    elseif keys > 0 then
        return keys == 1 and "puzzle.GOAL-KEY" or "puzzle.GOAL-KEYS", keys
    elseif guardians > 0 then
        return guardians == 1 and "puzzle.GOAL-GUARDIAN" or "puzzle.GOAL-GUARDIANS", guardians
    end
    return "puzzle.GOAL-BUBBLES"
end

function OnOpen(self, level, begin)
    local moves, keys, guardians = BubblePuzzle.GetGoal()
    local hasCreatures = BubblePuzzle.GetBossAICount() > 0
    kit.SetText(self, "Window/Head/Title", "puzzle.LEVEL", level)
    kit.SetText(self, "Window/Goal", goalText(keys, guardians))
    kit.SetText(self, "Window/Moves", "puzzle.MOVES", moves)
    kit.SetText(self, "Window/Play/Label", "puzzle.PLAY")
    kit.SetActive(self, "Window/Key", not hasCreatures and keys > 0)
    kit.SetActive(self, "Window/Bubbles", not hasCreatures and keys == 0)
    BubblePuzzle.ClickBossFace(kit.Find(self, "Window/Faces"))
    kit.OnClick(self, "Window/Play", function()
        nav.Close(self)
        begin()
    end)
end

OnBack = screen.Leave
