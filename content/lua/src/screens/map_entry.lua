-- One slot of the map's list. Entry 0 is the start with the logo, each next one has eight levels, and those beyond
-- the levels lie under clouds.

local kit = Import("ui.kit")
local nav = Import("ui.nav")
local save = Import("game.save")
local scenery = Import("screens.map_scenery")
local texts = Import("game.texts")

local LEVELS_PER_ENTRY = 8
local LOCK_X, LOCK_Y = 30, -22
-- The stretches after the first go through this many grounds, one for each path of the segments.
local GROUNDS = 3

local levelCount = 0

-- Returns how many entries that many levels need.
function Plan(count)
    levelCount = count
    return math.ceil(count / LEVELS_PER_ENTRY) + 2
end

-- The entry to bring into view for a level. The first levels are shown with the logo.
function ViewOf(level)
    return level <= LEVELS_PER_ENTRY and 0 or math.ceil(level / LEVELS_PER_ENTRY)
end

-- The level that the pin stands on and the play button names: the first not yet won, or the last once all are.
function Next()
    return math.max(1, math.min(save.Level(), levelCount))
end

function Play(level)
    nav.GoTo("puzzle", {level = level})
end

local function levelAt(self, place)
    return (self.Component.GO_index - 1) * LEVELS_PER_ENTRY + place + 1
end

local function onTap(self, place)
    local level = levelAt(self, place)
    if level > save.Level() then
        Quorril.Game_PlaySound(kit.SOUND.DENIED)
        self.locks[place]:GO_TweenVexilScale(Vector3(1.8, 1.8, 1), Vector3(1, 1, 1), 0.4, "OutBounce")
        nav.Open("ui.message", {title = texts.Get("map.LEVEL-LOCKED-TITLE"),
                                text = texts.Get("map.LEVEL-LOCKED", level, save.Level())})
        return
    end
    Quorril.Game_PlaySound(kit.SOUND.CLICK)
    Play(level)
end

local function prepare(self)
    self.line = kit.Find(self, "Line"):GO_GetComponent(BubbleLINE.GetClassType())
    self.radios = self.line:GetRadioArray()
    self.locks, self.lean = {}, 0
    for place = 0, LEVELS_PER_ENTRY - 1 do
        self.locks[place] = kit.Find(self, "Marks"):GO_AddChild("addons/map/Lock")
        self.radios[place]:GO_SetScript("OnClick", function()
            onTap(self, place)
        end)
    end
end

-- How far the pin leans from its level's button, in degrees to the left, by path and place: towards its level's stars
-- where there is room, else to the side that is clear of the other buttons, their bubbles and the scenery. The paths
-- take turns as the segments' do.
local PIN_LEANS = {
    {2, 1, 13, -49, 41, 0, 29, 65},
    {9, 16, 25, -56, 0, 3, 3, 61},
    {40, 26, 0, -62, 0, 0, -17, 68},
}

local function markHere(self, place)
    local path = PIN_LEANS[math.max(0, self.Component.GO_index - 1) % #PIN_LEANS + 1]
    local lean = path[place + 1]
    local here = kit.Find(self, "Here")
    here.GO_active = true
    here:GO_SetPosition(self.radios[place]:GO_GetPosition())
    kit.Find(self, "Here/Lift"):GO_RotateDegree(lean - self.lean)
    self.lean = lean
    kit.Spin(self, "Here/Glow", 25)
end

local function showLevel(self, place)
    local level, current = levelAt(self, place), save.Level()
    local radio, lock = self.radios[place], self.locks[place]
    local exists = level >= 1 and level <= levelCount
    radio.GO_active = exists
    lock.GO_active = exists and level > current
    if not exists then
        return
    end
    local x, y = radio:GO_GetPosition()
    lock:GO_SetPosition(x + LOCK_X, y + LOCK_Y)

    self.line:SetItemSpecial(place, level)
    -- The segment hides the number and the button of a level that brings a bubble, which sits beside them.
    local number = radio:GO_Find("TEXT")
    number.GO_active = true
    number:GO_GetFontString().text = tostring(level)
    local button = radio:GO_Find("COLOR")
    button.GO_active = true
    button:GO_GetVexilTexture():SetTexture(
        level < current and "RADIO-OPEN" or level == current and "RADIO-CURRENT" or "RADIO-LOCKED")

    -- The pin stands where the stars would, so the pinned level shows none, even the last one once it is won.
    radio:GO_Find("STAR-3").GO_active = level < current and level ~= Next()
    self.line:SetItemGainStar(place, (save.Best(level)))
    if level == Next() then
        markHere(self, place)
    end
end

function OnScrollChanged(self)
    if not self.line then
        prepare(self)
    end
    local entry = self.Component.GO_index
    local isStart, isBeyond = entry == 0, levelAt(self, 0) > levelCount
    kit.SetActive(self, "Start", isStart)
    -- The ground has the paths drawn in, and the segment's own is left out.
    kit.SetActive(self, "Ground", not isStart)
    kit.SetActive(self, "Line/Path", false)
    if not isStart then
        local ground = entry == 1 and "FIRST" or (entry - 1) % GROUNDS + 1
        kit.Find(self, "Ground"):GO_GetVexilLazyTexture():SetTexture("addons/map/GROUND-" .. ground)
    end
    kit.SetActive(self, "End", isBeyond)
    kit.SetActive(self, "Here", false)
    self.line:SetComeSoon(isBeyond)
    self.line:SetLinePosition(math.max(0, entry - 1) * LEVELS_PER_ENTRY)
    if isStart then
        local ground = Quorril.MakeLangAssetUri("addons/map/GROUND-START")
        kit.Find(self, "Start/Ground"):GO_GetVexilLazyTexture():SetTexture(ground)
    elseif isBeyond then
        kit.SetActive(self, "End/Label", entry == Plan(levelCount) - 1)
        kit.SetText(self, "End/Label", save.Level() > levelCount and "map.ALL-WON" or "map.COMING-SOON")
    end
    for place = 0, LEVELS_PER_ENTRY - 1 do
        showLevel(self, place)
    end
    scenery.Plant(kit.Find(self, "Scenery"), entry, isBeyond)
end
