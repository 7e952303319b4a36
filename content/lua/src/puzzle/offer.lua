-- What the popups that extend addons/puzzle/OfferPopup share. Their modules take OnEvent from here.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local save = Import("game.save")

function OnEvent(self)
    kit.SetValue(self, "Window/Gold/Label", save.Count("gold"))
end

-- The offer is {amount, price, goods, onBought}. A player with too little gold is shown the store.
function Make(self, offer)
    kit.SetValue(self, "Window/Amount", "+" .. offer.amount)
    kit.SetValue(self, "Window/Buy/Price", offer.price)
    self.Component:RegisterEvent(save.CHANGED)
    OnEvent(self)
    kit.OnClick(self, "Window/Buy", function()
        if save.Spend("gold", offer.price, offer.goods) then
            Quorril.Game_PlaySound(kit.SOUND.COINS)
            offer.onBought()
        else
            nav.Open("screens.store")
        end
    end)
end
