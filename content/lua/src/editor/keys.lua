-- The popup that lists the editor's keys.

local kit = Import("ui.kit")
local texts = Import("game.texts")

TEMPLATE = "addons/editor/KeysPopup"

-- The keys of each row, unless they need translating, and the id of what they do.
local ROWS = {
    {use = "DRAW"}, {use = "ERASE"}, {keys = "Q", use = "ROW"}, {keys = "W", use = "RING"},
    {keys = "E, R", use = "DIAGONAL"}, {use = "INSERT"}, {use = "REMOVE"}, {keys = "C, F", use = "COLORS"},
    {keys = "A", use = "PHASE"}, {keys = "B", use = "BALLOON"}, {keys = "V, G", use = "SHAPES"},
    {keys = "T", use = "START"}, {use = "SCROLL"}, {use = "ZOOM"}, {keys = "Ctrl + 1-7", use = "PRESET"},
}

function OnOpen(self)
    local keys, uses = {}, {}
    for index, row in ipairs(ROWS) do
        keys[index] = row.keys or texts.Get("editor.KEY-" .. row.use)
        uses[index] = texts.Get("editor.USE-" .. row.use)
    end
    kit.SetText(self, "Window/Head/Title", "editor.KEYS")
    kit.SetValue(self, "Window/Keys", table.concat(keys, "\n"))
    kit.SetValue(self, "Window/Uses", table.concat(uses, "\n"))
end
