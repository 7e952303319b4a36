-- The level editor's screen: its buttons and labels. The board, the palette and the inputs are BubbleCreator's.
--
--     nav.GoTo("editor", {level = 3})

local brushes = Import("editor.brushes")
local kit = Import("ui.kit")
local levels = Import("game.levels")
local music = Import("game.music")
local nav = Import("ui.nav")
local texts = Import("game.texts")

local TEST_BOOSTERS = 3
local NEWS_SECONDS = 3
local TOOLBAR, SIDEBAR = "Controls/Toolbar/", "Controls/Sidebar/"

local screen, newsTimer
-- The number of the open level; nil while there is none.
local current
-- What the designer was told of it, so that opening the same level again for its inputs tells nothing new.
local told

-- News gives way to the standing advice, or "saved" would outlast the next edits.
local function say(id, ...)
    kit.SetText(screen, "Controls/Palette/Status", "editor." .. id, ...)
    if newsTimer then
        newsTimer:Stop()
    end
    newsTimer = id ~= "READY" and Timer.After(NEWS_SECONDS, function() say("READY") end, screen.gameObject)
end

local function tell(title, text, button, onAccept)
    nav.Open("ui.message", {title = texts.Get("editor." .. title), text = text, button = button, onAccept = onAccept})
end

-- Shows the reason when the command fails, and returns whether it succeeded.
local function try(title, command, ...)
    local ran, failure = pcall(command, ...)
    if not ran then
        tell(title, (tostring(failure):gsub("^%[SafeCall%][^\n]*\n", "")))
    end
    return ran
end

-- ZANDROVE_CREATELEVEL_LOAD says which level it is.
local function open(number)
    BubbleCreator.LoadLevelDraw(number)
end

local function addLevel()
    -- A new level copies the inputs, so they go back to what was saved first.
    open(current)
    if not try("NOT-SAVED", open, levels.Count() + 1) then
        open(current)
    end
end

-- The file as it stands now wins over the edits of the open level. A file that cannot be read changes nothing: the
-- levels and the edits stay, to be saved over it.
local function reload()
    try("NOT-LOADED", function()
        BubbleCreator.ReadPackage()
        open(math.min(current, math.max(levels.Count(), 1)))
    end)
end

-- When another program has written the package's file since the editor read it, the designer keeps that file and
-- reads it again, or writes the editor's levels over it; closing the question writes nothing.
local function unlessFileChanged(write)
    if not BubbleCreator.IsFileChanged() then
        return write()
    end
    nav.Open("ui.message", {
        title = texts.Get("editor.CHANGED"),
        text = texts.Get("editor.CHANGED-TEXT", levels.PACKAGE:lower() .. "_package.json"),
        button = texts.Get("editor.OVERWRITE"),
        onAccept = write,
        other = texts.Get("editor.RELOAD"),
        onOther = reload,
    })
end

-- `after` runs once the level is saved. A level that would be refused is refused before any question about the file.
local function save(after)
    if not try("NOT-SAVED", BubbleCreator.CheckLevel, current) then
        say("NOT-SAVED", current)
        return
    end
    unlessFileChanged(function()
        local saved = try("NOT-SAVED", BubbleCreator.SaveLevel, current)
        say(saved and "SAVED" or "NOT-SAVED", current)
        if saved and after then
            after()
        end
    end)
end

-- Edits that were not saved are saved first, or given up, as the designer says; closing the question stays.
local function unlessModified(action)
    if not BubbleCreator.IsModified() then
        return action()
    end
    nav.Open("ui.message", {
        title = texts.Get("editor.UNSAVED"),
        text = texts.Get("editor.UNSAVED-TEXT", current),
        button = texts.Get("editor.SAVE"),
        onAccept = function() save(action) end,
        other = texts.Get("editor.DISCARD"),
        onOther = action,
    })
end

local function step(by)
    unlessModified(function()
        open((current - 1 + by) % levels.Count() + 1)
    end)
end

-- The test plays the package's level, so the edits go there first.
local function test()
    local function play()
        try("NOT-PLAYED", BubbleCreator.PlayGame)
    end
    if BubbleCreator.IsModified() then
        save(play)
    else
        play()
    end
end

local buttons = {
    {TOOLBAR .. "Previous", action = function() step(-1) end},
    {TOOLBAR .. "Next", action = function() step(1) end},
    {TOOLBAR .. "New", label = "NEW", action = function()
        unlessModified(function() unlessFileChanged(addLevel) end)
    end},
    {TOOLBAR .. "Save", label = "SAVE", action = function() save() end},
    {TOOLBAR .. "Play", label = "PLAY", action = test},
    {SIDEBAR .. "Copy", label = "COPY", action = function()
        BubbleCreator.CopyLevel(current)
        say("COPIED", current)
    end},
    {SIDEBAR .. "CopyRandom", label = "COPY-RANDOM", action = function()
        if try("NOT-COPIED", BubbleCreator.CopyRandomLevel) then
            say("COPIED-RANDOM")
        end
    end},
    {SIDEBAR .. "Paste", label = "PASTE", action = function() BubbleCreator.PasteLevel() end},
    {SIDEBAR .. "Keys", label = "KEYS", action = function() nav.Open("editor.keys") end},
}

local events = {}

function events.ZANDROVE_CREATELEVEL_BRUSH(kind, color)
    local name, hint = brushes.Describe(kind, color)
    kit.SetValue(screen, SIDEBAR .. "Brush/Name", name)
    kit.SetValue(screen, SIDEBAR .. "Brush/Hint", hint)
end

-- The window's close, with unsaved edits: the question of the arrows, and Escape stays.
function events.ZANDROVE_CREATELEVEL_CLOSE()
    unlessModified(Kestrix.Application.Quit)
end

-- Whoever opened the level, a script or a button, it becomes the one that the title names and Save writes.
function events.ZANDROVE_CREATELEVEL_LOAD(number, fault, height)
    local notes = {}
    if fault ~= "" then
        notes[#notes + 1] = texts.Get("editor.UNPLAYABLE-TEXT", number, fault)
    end
    if height > 0 then
        notes[#notes + 1] = texts.Get("editor.TALL-TEXT", number, height)
    end
    local news = table.concat(notes, "\n\n")
    if news ~= "" and (number ~= current or news ~= told) then
        tell(fault ~= "" and "UNPLAYABLE" or "TALL", news)
    end
    current, told = number, news
    kit.SetText(screen, TOOLBAR .. "Level", "editor.LEVEL", number, levels.Count())
    say("READY")
end

function events.ZANDROVE_CREATELEVEL_TEST(level)
    nav.GoTo("puzzle", {
        level = level,
        practice = {bomb = TEST_BOOSTERS, rocket = TEST_BOOSTERS, rainbow = TEST_BOOSTERS},
        onLeave = function() nav.GoTo("editor", {level = level}) end,
    })
end

local function wire()
    kit.SetTexts(screen, {
        [SIDEBAR .. "Numbers/MovesCaption"] = "editor.MOVES",
        [SIDEBAR .. "Numbers/StarsCaption"] = "editor.STARS",
        [SIDEBAR .. "StartColors/Caption"] = "editor.START-COLORS",
    })
    for _, button in ipairs(buttons) do
        if button.label then
            kit.SetText(screen, button[1] .. "/Label", "editor." .. button.label)
        end
        kit.OnClick(screen, button[1], function()
            if current then
                button.action()
            end
        end)
    end
    for name in pairs(events) do
        screen.Component:RegisterEvent(name)
    end
end

local function leave()
    unlessModified(function()
        nav.GoTo("map")
    end)
end

local function enter()
    nav.Enter(function()
        if current then
            leave()
        end
    end)
    music.Stop()
    wire()
    try("NOT-LOADED", function()
        BubbleGlobal.LoadPackage(levels.PACKAGE)
        open(nav.Arguments().level or 1)
    end)
end

function OnLoad(self)
    screen, current = self, nil
    kit.AfterLayout(self, enter)
end

function OnEvent(_, name, ...)
    events[name](...)
end
