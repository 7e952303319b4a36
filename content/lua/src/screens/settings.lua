-- The popup with the switches for sound and music, and the language.

local kit = Import("ui.kit")
local texts = Import("game.texts")

TEMPLATE = "addons/ui/SettingsPopup"

local SWITCHES = {
    ["Window/Sound/Switch"] = {get = Quorril.Game_GetSoundEnable, set = Quorril.Game_SetSoundEnable},
    ["Window/Music/Switch"] = {get = Quorril.Game_GetMusicEnable, set = Quorril.Game_SetMusicEnable},
}

local function refresh(self)
    kit.SetTexts(self, {
        ["Window/Head/Title"] = "map.SETTINGS",
        ["Window/Sound/Label"] = "map.SOUND",
        ["Window/Music/Label"] = "map.MUSIC",
        ["Window/Language/Label"] = "map.LANGUAGE",
        ["Window/Language/Next/Label"] = "app.LANGUAGE-NAME",
    })
    for path, switch in pairs(SWITCHES) do
        kit.SetSwitch(self, path, switch.get())
    end
end

function OnOpen(self)
    for path, switch in pairs(SWITCHES) do
        kit.OnClick(self, path, function()
            switch.set(not switch.get())
            refresh(self)
        end)
    end
    kit.OnClick(self, "Window/Language/Next", function()
        texts.SetLanguage(texts.NextLanguage())
        refresh(self)
    end)
    refresh(self)
end
