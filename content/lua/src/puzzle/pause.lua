-- The menu during a level. Retrying and leaving both lose the moves played, so they ask first; a trial from the
-- editor, which leads back there, does either at once.

local kit = Import("ui.kit")
local message = Import("ui.message")
local nav = Import("ui.nav")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/PausePopup"

-- Over the menu, to which Escape and "Stay" come back.
local function askFirst(id, action)
    return function()
        message.AskToStay(id, action)
    end
end

function OnOpen(self)
    kit.SetTexts(self, {
        ["Window/Head/Title"] = "puzzle.PAUSED",
        ["Window/Resume/Label"] = "puzzle.RESUME",
        ["Window/Retry/Label"] = "puzzle.RETRY",
        ["Window/Leave/Label"] = "puzzle.LEAVE",
    })
    local trial = nav.Arguments().onLeave
    kit.OnClick(self, "Window/Resume", nav.Close)
    kit.OnClick(self, "Window/Retry", trial and screen.Retry or askFirst("puzzle.RETRY", screen.Retry))
    kit.OnClick(self, "Window/Leave", trial and screen.Leave or askFirst("puzzle.LEAVE", screen.Leave))
end
