-- A popup with a few words and one button:
--
--     nav.Open("ui.message", {title = ..., text = ..., button = ..., onAccept = ...})
--
-- The texts are ready to show. The button says OK by default, and closes the popup.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local texts = Import("game.texts")

TEMPLATE = "addons/ui/MessagePopup"

function OnOpen(self, message)
    kit.SetValue(self, "Window/Head/Title", message.title)
    kit.SetValue(self, "Window/Message", message.text)
    kit.SetValue(self, "Window/Accept/Label", message.button or texts.Get("app.OK"))
    kit.OnClick(self, "Window/Accept", function()
        nav.Close(self)
        if message.onAccept then
            message.onAccept()
        end
    end)
end
