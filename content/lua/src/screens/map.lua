-- The level map, which is the game's home screen.

local ads = Import("game.ads")
local entries = Import("screens.map_entry")
local kit = Import("ui.kit")
local levels = Import("game.levels")
local message = Import("ui.message")
local music = Import("game.music")
local nav = Import("ui.nav")
local save = Import("game.save")
local tables = Import("game.tables")

local SCENE_UP = "SCENE_LOAD_FINISHED"
local PETALS = 7
-- In seconds, from the play button to the purse.
local COIN_FLIGHT = 0.6

local BUTTONS = {
    ["Top/Gold"] = "screens.store",
    ["Top/Settings"] = "screens.settings",
    ["Bottom/Store"] = "screens.store",
    ["Bottom/Spin"] = "screens.spin",
}

-- The keys badge counts towards a spin, and says once there are enough for one.
local function refresh(self)
    local keys = save.Count("keys")
    local ready = keys >= tables.KEYS_PER_SPIN
    kit.SetValue(self, "Top/Gold/Label", save.Count("gold"))
    kit.SetValue(self, "Top/Stars/Label", save.TotalStars() .. "/" .. 3 * self.levelCount)
    if ready then
        kit.SetText(self, "Bottom/Spin/Keys/Label", "spin.READY")
    else
        kit.SetValue(self, "Bottom/Spin/Keys/Label", keys .. "/" .. tables.KEYS_PER_SPIN)
    end
    kit.SetTexts(self, {["Bottom/Store/Label"] = "store.TITLE", ["Bottom/Spin/Label"] = "spin.SHORT-TITLE"})
    kit.SetText(self, "Bottom/Play/Label", "map.LEVEL", entries.Next())
    kit.Spin(self, "Bottom/Spin/Icon", ready and 90 or 0)
    local slots = self.list:GetTab()
    for index = 0, slots.Length - 1 do
        slots[index]:ResetItem()
    end
end

local function openList(self)
    self.list = ScrollView.GetScrollEndless(kit.Find(self, "Garden"))
    self.list:Init()
    self.list:SetCapacity(math.max(entries.Plan(self.levelCount), self.list:GetTab().Length))
    self.list:RestrainScroll(entries.ViewOf(entries.Next()))
end

local function letFall(petal)
    local seconds = math.random(9, 15)
    local fromX, fromY = BlockFlowing.GetBottomPosition()
    local toX, toY = BlockFlowing.GetTopPosition()
    petal:GO_SetPosition(fromX, fromY + 30)
    petal:GO_TweenPosition(Vector3(toX, toY - 30), seconds)
    petal:GO_TweenVexilRotate(kit.TURN_EVERY_FRAME, math.random(-90, 90))
    Timer.After(seconds, function()
        letFall(petal)
    end, petal)
end

local function scatterPetals(self)
    local sky = kit.Find(self, "Petals")
    for number = 1, PETALS do
        Timer.After(1.7 * (number - 1), function()
            local petal = sky:GO_AddChild("addons/map/Petal")
            petal:GO_GetVexilTexture():SetTexture(number % 3 == 0 and "PETAL-WHITE" or "PETAL-PINK")
            letFall(petal)
        end, sky)
    end
end

-- Escape, like the close button, then stays; only "Quit" quits.
local function askToQuit()
    message.AskToStay("map.QUIT", Kestrix.Application.Quit)
end

-- The day's gold, once each calendar day, flies from the play button into the purse. A new player's first day
-- brings it on top of the gold that a new save starts with.
local function giveDailyGold(self)
    if not save.ClaimDaily(os.date("%Y-%m-%d"), tables.DAILY_GOLD) then
        return
    end
    local purse = kit.Find(self, "Top/Gold/Icon")
    Quorril.Game_PlaySound(kit.SOUND.COINS)
    purse:GO_TweenVexilCoinRoutee(0, kit.Find(self, "Bottom/Play").GO_worldPoint, purse.GO_worldPoint)
    Timer.After(COIN_FLIGHT, function()
        purse:GO_TweenVexilPopScale()
    end, purse)
end

local function open(self)
    self.levelCount = levels.Count()
    openList(self)
    for path, popup in pairs(BUTTONS) do
        kit.OnClick(self, path, function()
            nav.Open(popup)
        end)
    end
    kit.OnClick(self, "Bottom/Play", function()
        entries.Play(entries.Next())
    end)
    self.Component:RegisterEvent(save.CHANGED)
    refresh(self)
    scatterPetals(self)
    music.Play()
    nav.Enter(askToQuit)
    giveDailyGold(self)
    ads.TakeBreak()
end

function OnLoad(self)
    self.Component:RegisterEvent(SCENE_UP)
end

function OnEvent(self, event)
    if event == SCENE_UP then
        open(self)
    else
        refresh(self)
    end
end
