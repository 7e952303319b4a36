-- The screen of a level. It answers the controller's events, keeps the counters, and opens the popups.
--
--     nav.GoTo("puzzle", {level = 3})
--
-- Further arguments: `package`, by default the game's; `index`, the level number that the rules see; and `practice`,
-- a stock such as {bomb = 1}. Practice uses that stock instead of the save, and opens no start, win or fail popup.
-- With `onLeave`, leaving calls that instead of going to the map, and so does the end of a practice.

local boosters = Import("puzzle.boosters")
local kit = Import("ui.kit")
local levels = Import("game.levels")
local music = Import("game.music")
local nav = Import("ui.nav")
local save = Import("game.save")
local texts = Import("game.texts")
local tutorial = Import("puzzle.tutorial")

local BOOSTER_BAR = "Shooter/Controls/Boosters/"
local NONE_IN_STOCK = -2
-- In seconds: the mascot's leaving before the win popup, a look at the board before the fail popup, the flight of the
-- radish's present, and the radish's stay.
local WIN_DELAY, FAIL_DELAY, PRESENT_FLIGHT, RADISH_STAY = 0.8, 1, 0.6, 1.4
-- A win pays this for each star that the level had not given before.
local GOLD_PER_STAR = 10

local screen
-- The attempt at a level: its arguments, `stars`, `introduced`, `over`, and the `popup` and `timer` that it waits for.
local attempt

local function count(item)
    if attempt.practice then
        return attempt.practice[item] or 0
    end
    return save.Count(item)
end

local function showStock()
    kit.SetValue(screen, "Hud/Purse/Gold/Label", count("gold"))
    kit.SetValue(screen, "Hud/Purse/Keys/Label", count("keys"))
    BubbleGlobal.SetBombItemCount(count("bomb"))
    BubbleGlobal.SetRocketItemCount(count("rocket"))
    BubbleGlobal.SetRainbowItemCount(count("rainbow"))
    BubbleGlobal.SetSilverKeyNum(count("keys"))
    BubblePuzzle.ClickSetItemActive()
end

local function add(item, amount)
    if attempt.practice then
        attempt.practice[item] = count(item) + amount
        showStock()
    else
        save.Add(item, amount)
    end
end

local function closePopup()
    if attempt.timer then
        attempt.timer:Stop()
    end
    if attempt.popup then
        nav.Close(attempt.popup)
    end
    attempt.timer, attempt.popup = nil, nil
end

local function openPopup(module, ...)
    closePopup()
    attempt.popup = nav.Open(module, ...)
end

local function openPopupAfter(seconds, module, argument)
    closePopup()
    attempt.timer = Timer.After(seconds, function()
        openPopup(module, argument)
    end, screen.gameObject)
end

-- Starts a level on the screen that is up. It takes the arguments of the scene.
function Play(arguments)
    if attempt then
        closePopup()
    end
    local level = arguments.level or 1
    attempt = {arguments = arguments, level = level, index = arguments.index or level, stars = 0,
               practice = arguments.practice, introduced = arguments.practice ~= nil}
    tutorial.Hide(screen)
    kit.SetText(screen, "Hud/Score/Level", "puzzle.LEVEL", attempt.index)
    music.Play()
    BubbleGlobal.SetGameLevelIndex(attempt.index)
    showStock()
    BubblePuzzle.LoadLevel(level)
end

function Retry()
    Play(attempt.arguments)
end

function Leave()
    local onLeave = attempt.arguments.onLeave
    if onLeave then
        return onLeave()
    end
    nav.GoTo("map")
end

local function endPractice(delay)
    if attempt.arguments.onLeave then
        closePopup()
        attempt.over = true
        attempt.timer = Timer.After(delay, Leave, screen.gameObject)
    end
end

function Continue(moves)
    closePopup()
    attempt.over = false
    music.Play()
    BubblePuzzle.ContinueGame(moves)
end

-- There is no menu once the level is decided, so a win cannot be walked away from.
local function pause()
    if attempt and not attempt.over then
        openPopup("puzzle.pause")
    end
end

local function useBooster(booster)
    if attempt.over then
        return
    end
    if attempt.index < booster.level then
        local text = texts.Get("puzzle.LOCKED", booster.level)
        openPopup("ui.message", {title = texts.Get("puzzle.LOCKED-TITLE"), text = text})
    elseif BubblePuzzle["ClickUse" .. booster.button]() == NONE_IN_STOCK and not attempt.practice then
        openPopup("puzzle.booster", booster)
    end
end

-- The first event of a built board waits behind the start popup.
local function afterIntroduction(begin)
    if attempt.introduced then
        return begin()
    end
    attempt.introduced = true
    openPopup("puzzle.start", attempt.index, begin)
end

local function collect(item, counter)
    add(item, 1)
    kit.Find(screen, counter):GO_TweenVexilPopScale()
end

local events = {
    ZANDROVE_FINGER_CLOSE = function() tutorial.Hide(screen) end,
    ZANDROVE_ADD_COINS = function() collect("gold", "Hud/Purse/Gold/Icon") end,
    ZANDROVE_ADD_SILVERKEY = function() collect("keys", "Hud/Purse/Keys/Icon") end,
    ZANDROVE_USEITEM = function(name) add(boosters.With("name", name).item, -1) end,
    ZANDROVE_GAINSTAR = function(stars) attempt.stars = math.max(attempt.stars, stars) end,
    [save.CHANGED] = showStock,
}

for _, booster in ipairs(boosters.ALL) do
    events["ZANDROVE_ADDITEM_" .. booster.name] = function() add(booster.item, 1) end
end

function events.ZANDROVE_PUZZLE_READY()
    afterIntroduction(function()
        BubblePuzzle.ClickGameStart(true)
    end)
end

function events.ZANDROVE_INIT_TUTORIAL(step)
    afterIntroduction(function()
        tutorial.Show(screen, attempt.index, step)
    end)
end

function events.ZANDROVE_RADISH_REWARD(award)
    local booster = boosters.With("award", award)
    local from = kit.Find(screen, "Shooter/Stand/Radish").GO_worldPoint
    local to = kit.Find(screen, BOOSTER_BAR .. booster.button).GO_worldPoint
    kit.Find(screen, "Praise"):GO_TweenVexilCoinRoutee(booster.shape, from, to)
    Timer.After(PRESENT_FLIGHT, function() add(booster.item, 1) end, screen.gameObject)
    Timer.After(RADISH_STAY, BubblePuzzle.ClickEndRadish, screen.gameObject)
end

function events.ZANDROVE_PUZZLE_CLEARSTART()
    attempt.over = true
    closePopup()
end

-- The score as a number, read back from the text that the controller shows: digits in groups of three, commas between.
function ScoreOf(text)
    return tonumber((text:gsub(",", "")))
end

function events.ZANDROVE_PUZZLE_CLEARED()
    if attempt.practice then
        return endPractice(WIN_DELAY)
    end
    local _, best = save.Best(attempt.level)
    local score = ScoreOf(BubblePuzzle.GetPopComboScore())
    local reward = save.Win(attempt.level, attempt.stars, score, GOLD_PER_STAR)
    local stars, targets = select(7, BubblePuzzle.GetGoal()), {}
    for star = 1, stars.Length do
        targets[star] = stars[star - 1]
    end
    openPopupAfter(WIN_DELAY, "puzzle.win",
                   {level = attempt.level, stars = attempt.stars, score = score, best = best, reward = reward,
                    targets = targets, bonus = BubblePuzzle.GetClearBonus()})
end

function events.ZANDROVE_PUZZLE_FAIL()
    music.Stop()
    if attempt.practice then
        return endPractice(FAIL_DELAY)
    end
    attempt.over = true
    openPopupAfter(FAIL_DELAY, "puzzle.fail")
end

local function wireButtons()
    kit.OnClick(screen, "Hud/Purse/Pause", pause)
    kit.OnClick(screen, "Shooter/Controls/Cancel", function() BubblePuzzle.ClickItemCancel() end)
    kit.Find(screen, "Shooter/Stand/Swap"):GO_SetScript("OnClick", function() BubblePuzzle.CircleChange() end)
    for _, booster in ipairs(boosters.ALL) do
        kit.OnClick(screen, BOOSTER_BAR .. booster.button, function() useBooster(booster) end)
    end
end

local function enter()
    local arguments = nav.Arguments()
    nav.Enter(pause)
    wireButtons()
    for name in pairs(events) do
        screen.Component:RegisterEvent(name)
    end
    BubbleGlobal.LoadPackage(arguments.package or levels.PACKAGE)
    Play(arguments)
end

function OnLoad(self)
    screen, attempt = self, nil
    kit.AfterLayout(self, enter)
end

function OnEvent(_, name, ...)
    events[name](...)
end
