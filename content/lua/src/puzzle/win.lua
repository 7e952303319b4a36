-- The popup after a win. The result is {level, stars, score, best, reward}: the best is that of the earlier
-- attempts, and the reward the gold that the win has already paid into the save.

local kit = Import("ui.kit")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/WinPopup"

local FANFARE = 706
local WON_STAR = "addons/textures/BIGSTAR-01"
-- The stars fly to where their slots are, so the window has to be at rest; each then takes this long.
local STARS_DELAY, SECONDS_PER_STAR = 0.4, 0.42
local REWARD_INDENT = 10

local function grouped(number)
    return (tostring(number):reverse():gsub("%d%d%d", "%0,"):reverse():gsub("^,", ""))
end

local function showReward(self, reward)
    kit.SetActive(self, "Window/Reward", true)
    kit.SetActive(self, "Window/Reward/Icon", reward > 0)
    -- The label makes room for the coin only when there is one.
    kit.Find(self, "Window/Reward/Label"):GO_SetPosition(reward > 0 and REWARD_INDENT or 0, 0)
    if reward > 0 then
        kit.SetText(self, "Window/Reward/Label", "puzzle.REWARD", reward)
        Quorril.Game_PlaySound(kit.SOUND.COINS)
    else
        kit.SetText(self, "Window/Reward/Label", "puzzle.NO-REWARD")
    end
    kit.Find(self, "Window/Reward"):GO_TweenVexilPopScale()
end

-- The end of the show, by a tap or in its time: the stars stop flying and stand in their slots.
local function finish(self, result)
    if self.finished then
        return
    end
    self.finished = true
    self.timer:Stop()
    local stars = kit.Find(self, "Window/Stars")
    stars.GO_active = false
    stars.GO_active = true
    for slot = 1, result.stars do
        kit.Find(self, "Window/Stars/" .. slot):GO_GetVexilLazyTexture():SetTexture(WON_STAR)
    end
    showReward(self, result.reward)
end

function OnOpen(self, result)
    local hasNext = BubbleGlobal.IsValidLevel(result.level + 1)
    kit.SetText(self, "Window/Head/Title", "puzzle.WON", result.level)
    kit.SetValue(self, "Window/Score", grouped(result.score))
    kit.SetText(self, "Window/Best", result.score > result.best and "puzzle.NEW-BEST" or "puzzle.BEST",
                grouped(result.best))
    kit.SetText(self, "Window/Next/Label", hasNext and "puzzle.NEXT" or "puzzle.TO-MAP")
    kit.OnClick(self, "Window/Retry", screen.Retry)
    kit.OnClick(self, "Window/Next", function()
        if hasNext then
            screen.Play({level = result.level + 1})
        else
            screen.Leave()
        end
    end)
    kit.Find(self, "Backdrop"):GO_SetScript("OnClick", function()
        finish(self, result)
    end)
    Quorril.Game_PlaySound(FANFARE)
    Timer.After(STARS_DELAY, function()
        if not self.finished then
            BubblePuzzle.ClickGainStars(kit.Find(self, "Window/Stars"), result.stars)
        end
    end, self.gameObject)
    self.timer = Timer.After(STARS_DELAY + SECONDS_PER_STAR * result.stars, function()
        finish(self, result)
    end, self.gameObject)
end

OnBack = screen.Leave
