-- luacheck content tests
std = "lua51"
max_line_length = 120
self = false
exclude_files = {"build"}

read_globals = {
    -- The glue and the core module.
    "cjson", "Color", "Import", "Timer", "Vector2", "Vector3",
    string = {fields = {
        "splitn", "filename", "head_of", "tail_of", "bit", "pack", "unpack", "merge", "buffer_concat",
        "buffer_append", "replace", "CSFormat", "Substring", "Trim", "Length", "ToByteArray", "ByteArrayToString",
        "ByteArrayToTable",
    }},
    -- Registered modules.
    "BlockFlowing", "BubbleCreator", "BubbleGlobal", "BubblePuzzle", "Launch", "LuckySpinPopup", "ParvoStore",
    "Quorril", "RABBIT", "ScrollView", "VexilPopup", "Wogui", "_PreloadMB",
    -- Registered classes.
    "BubbleLINE", "Button", "CheckButton", "DragDropItem", "FontString", "HTTPRequest", "InputField", "Kestrix",
    "LuaCSFrame", "ScrollEndless", "ScrollObjects", "ScrollSurface", "Slider", "TextureGraphic", "VexilHttpTexture",
    "VexilLazyTexture",
}

-- A module's files run in the module's own table, so what they define at their top is its interface.
files["**/content/lua/src"] = {allow_defined_top = true, read_globals = {"_M"}, ignore = {"131"}}
files["tests/scenarios"] = {read_globals = {"Drive"}}
files["tools/docs"] = {read_globals = {"Drive"}}
files["tests/driver"] = {globals = {"Drive"}}
files["tests/ui"] = {read_globals = {"Probe"}}
files["content/version"] = {read_globals = {"r5aux"}, globals = {"onDownloadFinished", "onDialogButtonClick"}}
