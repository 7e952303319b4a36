-- The popup that sells a booster of which the player has none.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local offer = Import("puzzle.offer")

TEMPLATE = "addons/puzzle/BoosterPopup"

local AMOUNT = 1

function OnOpen(self, booster)
    kit.SetTexts(self, {
        ["Window/Head/Title"] = "puzzle." .. booster.name,
        ["Window/Message"] = "puzzle.ABOUT-" .. booster.name,
        ["Window/Buy/Label"] = "puzzle.BUY",
    })
    kit.SetSprite(self, "Window/Picture", booster.name)
    offer.Make(self, {amount = AMOUNT, price = booster.price, goods = {[booster.item] = AMOUNT},
                      onBought = function() nav.Close(self) end})
end

OnEvent = offer.OnEvent
