-- The texts in the player's language: the saved choice, or else the device's.

local save = Import("game.save")

-- Each is a folder of l10n-stable, with the answers of Quorril.GetLang that choose it. The first serves all others.
local LANGUAGES = {
    {zone = "en_us"},
    {zone = "zh_cn", devices = {zh = true, cht = true}},
}

local language
local files

local function use(zone)
    language, files = zone, {}
    Quorril.CONST.SetL10nName(zone)
end

local function deviceZone()
    local device = Quorril.GetLang()
    for _, entry in ipairs(LANGUAGES) do
        if entry.devices and entry.devices[device] then
            return entry.zone
        end
    end
    return LANGUAGES[1].zone
end

function Language()
    return language
end

function NextLanguage()
    for index, entry in ipairs(LANGUAGES) do
        if entry.zone == language then
            return LANGUAGES[index % #LANGUAGES + 1].zone
        end
    end
    return LANGUAGES[1].zone
end

-- Labels that are already filled keep their text.
function SetLanguage(zone)
    use(zone)
    save.SetNote("language", zone)
end

-- Get("map.LEVEL", 3) is the line LEVEL of text_map.txt, with {0} filled in. A missing line is logged.
function Get(id, ...)
    local file, key = id:match("^([^.]+)%.(.+)$")
    files[file] = files[file] or Quorril.LoadLangFile("text_" .. file) or {}
    local text = files[file][key]
    if not text then
        Quorril.LogError("no text {0}", id)
        return id
    end
    return select("#", ...) > 0 and string.CSFormat(text, ...) or text
end

use(save.Note("language") or deviceZone())
