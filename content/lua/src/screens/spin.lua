-- The lucky spin's popup. The wheel picks and announces the prize; this grants it, and takes the keys in the same
-- write, so a spin that is cut short costs nothing.

local ads = Import("game.ads")
local boosters = Import("puzzle.boosters")
local kit = Import("ui.kit")
local nav = Import("ui.nav")
local save = Import("game.save")
local tables = Import("game.tables")

TEMPLATE = "addons/spin/SpinPopup"

local ITEMS = {Coin = "gold", Bomb = "bomb", Rocket = "rocket", Rainbow = "rainbow"}
-- The counter rises when the first icon has reached it.
local FLIGHT_SECONDS = 0.5

local function price(self)
    return self.isFree and 0 or tables.KEYS_PER_SPIN
end

local function canSpin(self)
    return save.Count("keys") >= price(self)
end

local function invite(self)
    local hint = self.isFree and "spin.FREE-SPIN" or canSpin(self) and "spin.COST" or "spin.NEED-KEYS"
    kit.SetText(self, "Window/Hint", hint, price(self), save.Count("keys"))
    kit.SetText(self, "Window/Stop/Label", canSpin(self) and "spin.SPIN" or "spin.LOCKED")
    kit.SetSprite(self, "Window/Stop", canSpin(self) and "BUTTON-GREEN" or "BUTTON-GRAY")
end

local function stop(self)
    if not canSpin(self) then
        Quorril.Game_PlaySound(kit.SOUND.DENIED)
        kit.Find(self, "Window/Hint"):GO_TweenVexilScale(Vector3(1.15, 1.15, 1), Vector3(1, 1, 1), 0.4, "OutBounce")
        return
    end
    kit.SetText(self, "Window/Hint", "spin.GOOD-LUCK")
    LuckySpinPopup.ClickStop(self.gameObject)
end

local function watchVideo(self)
    ads.Watch(function()
        if Quorril.Check(self.gameObject) then
            self.isFree = true
            LuckySpinPopup.ClickLuckySpinState(self.gameObject, true)
            invite(self)
            Quorril.Game_PlaySound(kit.SOUND.COINS)
            kit.Find(self, "Window/Stop"):GO_TweenVexilPopScale()
        end
    end)
end

-- The counter takes the place of the hint. It says what the player owns, "You have 0", since the prize is theirs only
-- once claimed, and rises as it flies in. A booster that the player cannot use yet says from which level on.
local function showStock(self, itemId)
    kit.SetValue(self, "Window/Hint", "")
    kit.SetValue(self, "Window/Stock/Label", save.Count(ITEMS[itemId]))
    local booster = boosters.With("item", ITEMS[itemId])
    local locked = booster ~= nil and save.Level() < booster.level
    kit.SetActive(self, "Window/Prize/Reward/Opens", locked)
    if locked then
        kit.SetText(self, "Window/Prize/Reward/Opens/Label", "spin.OPENS", booster.level)
    end
end

local function grant(self, itemId, count)
    save.Spend("keys", price(self), {[ITEMS[itemId]] = count})
    kit.SetActive(self, "Window/Claim", false)
    Timer.After(FLIGHT_SECONDS, function()
        showStock(self, itemId)
    end, self.gameObject)
end

local function offerOneMore(self)
    if not ads.HasVideo() then
        return nav.Close(self)
    end
    LuckySpinPopup.SetSpinOneMore(self.gameObject)
    kit.SetText(self, "Window/Hint", "spin.OFFER")
end

local HANDLERS = {
    ZANDROVE_LUCKYSPIN_GAINITEM = showStock,
    ZANDROVE_LUCKYSPIN_REWARD = grant,
    ZANDROVE_LUCKYSPIN_ONEMORE = offerOneMore,
    ZANDROVE_LUCKYSPIN_CLOSE = nav.Close,
}

function OnOpen(self)
    kit.SetTexts(self, {
        ["Window/Head/Title"] = "spin.TITLE",
        ["Window/Claim/Label"] = "spin.CLAIM",
        ["Window/Stock/Caption"] = "spin.YOU-HAVE",
        ["Window/Watch/Label"] = "spin.WATCH",
    })
    kit.OnClick(self, "Window/Stop", stop)
    kit.OnClick(self, "Window/Watch", watchVideo)
    kit.OnClick(self, "Window/Claim", function()
        LuckySpinPopup.ClickClaim(self.gameObject)
    end)
    for event in pairs(HANDLERS) do
        self.Component:RegisterEvent(event)
    end
    kit.Spin(self, "Window/Prize/Reward/Rays", 30)
    LuckySpinPopup.ClickEnterPopup(self.gameObject)
    invite(self)
    ads.Prepare()
end

-- There is no way out while the wheel runs, which is when it hides the close button.
function OnBack(self)
    if kit.Find(self, "Window/Head/Close").GO_active then
        LuckySpinPopup.ClickClosePopup(self.gameObject)
    end
end

function OnEvent(self, event, ...)
    HANDLERS[event](self, ...)
end
