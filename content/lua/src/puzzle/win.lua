-- The popup after a win. The result is {level, stars, score, best}, the best being that of the earlier attempts.

local kit = Import("ui.kit")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/WinPopup"

local FANFARE = 706
-- The stars fly to where their slots are, so the window has to be at rest.
local STARS_DELAY = 0.4

local function grouped(number)
    return (tostring(number):reverse():gsub("%d%d%d", "%0,"):reverse():gsub("^,", ""))
end

function OnOpen(self, result)
    local hasNext = BubbleGlobal.IsValidLevel(result.level + 1)
    kit.SetText(self, "Window/Head/Title", "puzzle.WON", result.level)
    kit.SetValue(self, "Window/Score", grouped(result.score))
    kit.SetText(self, "Window/Best", result.score > result.best and "puzzle.NEW-BEST" or "puzzle.BEST",
                grouped(result.best))
    kit.SetText(self, "Window/Next/Label", hasNext and "puzzle.NEXT" or "puzzle.TO-MAP")
    kit.OnClick(self, "Window/Retry", screen.Retry)
    kit.OnClick(self, "Window/Next", function()
        if hasNext then
            screen.Play({level = result.level + 1})
        else
            screen.Leave()
        end
    end)
    Quorril.Game_PlaySound(FANFARE)
    Timer.After(STARS_DELAY, function()
        BubblePuzzle.ClickGainStars(kit.Find(self, "Window/Stars"), result.stars)
    end, self.gameObject)
end

OnBack = screen.Leave
