-- The popup after the last move: play on for gold, retry or leave.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local offer = Import("puzzle.offer")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/FailPopup"

local MOVES, PRICE = 5, 100

function OnOpen(self)
    kit.SetTexts(self, {
        ["Window/Head/Title"] = "puzzle.OUT-OF-MOVES",
        ["Window/Buy/Label"] = "puzzle.CONTINUE",
        ["Window/Retry/Label"] = "puzzle.RETRY",
        ["Window/Leave/Label"] = "puzzle.LEAVE",
    })
    kit.SetText(self, "Window/Message", "puzzle.CONTINUE-OFFER", MOVES)
    kit.OnClick(self, "Window/Retry", screen.Retry)
    kit.OnClick(self, "Window/Leave", screen.Leave)
    offer.Make(self, {amount = MOVES, price = PRICE, onBought = function() screen.Continue(MOVES) end})
end

OnEvent = offer.OnEvent

-- The close button gives the level up: the popup goes at once, with its sound, and the map follows.
function OnBack(self)
    nav.Close(self)
    screen.Leave()
end
