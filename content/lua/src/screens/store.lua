-- The store's popup. The list makes its own items; this gives them their words and their buttons' meaning.

local ads = Import("game.ads")
local kit = Import("ui.kit")
local nav = Import("ui.nav")
local purchases = Import("game.purchases")
local save = Import("game.save")
local tables = Import("game.tables")
local texts = Import("game.texts")

TEMPLATE = "addons/store/StorePopup"

local LIST = "Window/View/List"
local IS_OPEN_FOR_BUSINESS = Launch.sandbox

local function tell(title, text)
    nav.Open("ui.message", {title = texts.Get(title), text = texts.Get(text)})
end

local function watchVideo()
    local started = ads.Watch(function()
        save.Add("gold", tables.VIDEO_GOLD)
        Quorril.Game_PlaySound(kit.SOUND.COINS)
        nav.Open("ui.message", {title = texts.Get("store.VIDEO-REWARD-TITLE"),
                                text = texts.Get("store.VIDEO-REWARD", tables.VIDEO_GOLD)})
    end)
    if not started then
        tell("store.SORRY", "store.NO-VIDEO")
    end
end

local function buy(self, row)
    if row.id == purchases.FREE_GOLD_ID then
        watchVideo()
    elseif row.id == purchases.NO_ADS_ID and purchases.OwnsNoAds() then
        Quorril.Game_PlaySound(kit.SOUND.DENIED)
    elseif not self.buying then
        self.buying = true
        Quorril.BuyItem(row.prop)
    end
end

-- The table gives prices in dollars; each language writes them in its own way.
local function priceOf(row)
    local dollars = row.cost:match("^%$(.+)$")
    return dollars and texts.Get("store.PRICE", dollars) or row.cost
end

local function fill(item, row)
    local price, onOffer = priceOf(row), IS_OPEN_FOR_BUSINESS
    if row.id == purchases.FREE_GOLD_ID then
        price = texts.Get("store.FREE")
        kit.SetText(item, "Caption", "store.FREE-GOLD", tables.VIDEO_GOLD)
    elseif row.id == purchases.NO_ADS_ID then
        kit.SetText(item, "Caption", "store.NO-ADS")
        if purchases.OwnsNoAds() then
            price, onOffer = texts.Get("store.OWNED"), false
        end
    else
        local bonus = row.discount or ""
        kit.SetActive(item, "Bonus", bonus ~= "")
        kit.SetValue(item, "Bonus/Label", bonus)
    end
    kit.SetValue(item, "Button/Label", price)
    kit.SetSprite(item, "Button", onOffer and "BUTTON-GREEN" or "BUTTON-GRAY")
end

local function refresh(self)
    kit.SetValue(self, "Window/Gold/Label", save.Count("gold"))
    kit.SetText(self, "Window/More/Label", self.showsAll and "store.LESS" or "store.MORE")
    kit.SetSprite(self, "Window/More/Arrow", self.showsAll and "ICON-UP" or "ICON-DOWN")
    for item, row in pairs(self.rows) do
        fill(item, row)
    end
end

-- The list makes its items at the end of its first frame; until then those of a closed store read as nil.
local function adoptItems(self)
    for id, row in pairs(tables.Store()) do
        local item = {gameObject = ParvoStore.GetStoreItem(id)}
        if item.gameObject then
            self.rows[item] = row
            kit.OnClick(item, "Button", function()
                buy(self, row)
            end)
        end
    end
    refresh(self)
    return next(self.rows) == nil
end

local function switchForm(self)
    self.showsAll = not self.showsAll
    ParvoStore[self.showsAll and "ShowMore" or "ShowLess"](kit.Find(self, LIST))
    refresh(self)
end

function OnOpen(self)
    self.rows = {}
    kit.SetText(self, "Window/Head/Title", "store.TITLE")
    kit.SetText(self, "Window/Notice", IS_OPEN_FOR_BUSINESS and "store.TEST-STORE" or "store.UNAVAILABLE")
    kit.OnClick(self, "Window/More", switchForm)
    kit.Find(self, LIST):GO_GetComponent(ScrollObjects.GetClassType()):Init()
    for _, event in ipairs({save.CHANGED, purchases.PAID, purchases.FAILED}) do
        self.Component:RegisterEvent(event)
    end
    Timer.EveryFrame(function()
        return adoptItems(self)
    end, self.gameObject)
    refresh(self)
    ads.Prepare()
end

function OnEvent(self, event, orderId)
    if event == save.CHANGED then
        return refresh(self)
    end
    self.buying = false
    if event == purchases.PAID and purchases.Arrived(orderId) then
        Quorril.Game_PlaySound(kit.SOUND.COINS)
        -- Goods that are not on the disk come again at the next start, from their record or from the store.
        if save.Saved() then
            tell("store.THANKS", "store.DELIVERED")
        else
            tell("store.SORRY", "store.NOT-SAVED")
        end
    elseif event == purchases.PAID and save.HasOrder(orderId) then
        tell("store.SORRY", "store.DELIVERED-BEFORE")
    else
        tell("store.SORRY", IS_OPEN_FOR_BUSINESS and "store.FAILED" or "store.UNAVAILABLE")
    end
end
