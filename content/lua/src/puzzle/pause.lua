-- The menu during a level. Leaving gives the level up, so it asks first; a trial from the editor, which leads back
-- there, leaves at once.

local kit = Import("ui.kit")
local message = Import("ui.message")
local nav = Import("ui.nav")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/PausePopup"

-- Over the menu, to which Escape and "Stay" come back.
local function askToLeave()
    message.AskToStay("puzzle.LEAVE", screen.Leave)
end

function OnOpen(self)
    kit.SetTexts(self, {
        ["Window/Head/Title"] = "puzzle.PAUSED",
        ["Window/Resume/Label"] = "puzzle.RESUME",
        ["Window/Retry/Label"] = "puzzle.RETRY",
        ["Window/Leave/Label"] = "puzzle.LEAVE",
    })
    kit.OnClick(self, "Window/Resume", nav.Close)
    kit.OnClick(self, "Window/Retry", screen.Retry)
    kit.OnClick(self, "Window/Leave", nav.Arguments().onLeave and screen.Leave or askToLeave)
end
