-- A popup with a few words and one button, or a question with two:
--
--     nav.Open("ui.message", {title = ..., text = ..., button = ..., onAccept = ...})
--     nav.Open("ui.message", {title = ..., text = ..., button = ..., onAccept = ..., other = ..., onOther = ...})
--
-- The texts are ready to show. The button says OK by default. Each button closes the popup before it acts. Escape,
-- like the close button, only closes it. AskToStay asks whether to go, with "Stay" first.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local texts = Import("game.texts")

TEMPLATE = "addons/ui/MessagePopup"

local function wire(self, path, label, action)
    kit.SetValue(self, path .. "/Label", label)
    kit.OnClick(self, path, function()
        nav.Close(self)
        if action then
            action()
        end
    end)
end

function OnOpen(self, message)
    kit.SetValue(self, "Window/Head/Title", message.title)
    kit.SetValue(self, "Window/Message", message.text)
    local buttons = message.other and "Window/Pair/" or "Window/"
    kit.SetActive(self, "Window/Accept", not message.other)
    kit.SetActive(self, "Window/Pair", message.other)
    wire(self, buttons .. "Accept", message.button or texts.Get("app.OK"), message.onAccept)
    if message.other then
        wire(self, buttons .. "Other", message.other, message.onOther)
    end
end

-- AskToStay("map.QUIT", onQuit) asks with the lines QUIT-TITLE and QUIT-TEXT of text_map.txt; its buttons are that
-- file's STAY, which only closes the question, and QUIT, which calls onQuit.
function AskToStay(id, onGo)
    return nav.Open("ui.message", {
        title = texts.Get(id .. "-TITLE"),
        text = texts.Get(id .. "-TEXT"),
        button = texts.Get(id:match("^[^.]+") .. ".STAY"),
        other = texts.Get(id),
        onOther = onGo,
    })
end
