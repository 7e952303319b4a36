-- The menu during a level.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/PausePopup"

function OnOpen(self)
    kit.SetTexts(self, {
        ["Window/Head/Title"] = "puzzle.PAUSED",
        ["Window/Resume/Label"] = "puzzle.RESUME",
        ["Window/Retry/Label"] = "puzzle.RETRY",
        ["Window/Leave/Label"] = "puzzle.LEAVE",
    })
    kit.OnClick(self, "Window/Resume", nav.Close)
    kit.OnClick(self, "Window/Retry", screen.Retry)
    kit.OnClick(self, "Window/Leave", screen.Leave)
end
