-- The popup after a win. The result is {level, stars, score, best, reward, targets, bonus}: the best is that of the
-- earlier attempts, the reward the gold that the win has already paid into the save, the targets the scores that win
-- the stars, and the bonus what the unused moves added to the score.
--
-- Each star's score stands under it, lit once the star is in; a missed star says how many points it wanted, and the
-- score counts the bonus in while the line of the bonus shows.

local kit = Import("ui.kit")
local screen = Import("puzzle.screen")

TEMPLATE = "addons/puzzle/WinPopup"

local FANFARE = 706
local WON_STAR = "addons/textures/BIGSTAR-01"
-- The stars fly to where their slots are, so the window has to be at rest; each then takes this long.
local STARS_DELAY, SECONDS_PER_STAR = 0.4, 0.42
local REWARD_INDENT = 10
local REWARD_Y, ALONE_Y = -212, -186
local ALONE_SCORE_Y, ALONE_BEST_Y = 0, -72
local COUNT_SECONDS = 0.8
-- An unwon star's score takes the grey violet of its star, dark enough to read on the paper in daylight.
local LIT, UNLIT = Color(1, 0.91, 0.4), Color(0.43, 0.39, 0.53)
local MOST_STARS = 3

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

local function showTargets(self, result, lit)
    for star = 1, MOST_STARS do
        local target = result.targets[star]
        kit.SetActive(self, "Window/Targets/" .. star, target ~= nil)
        if target then
            local label = kit.Find(self, "Window/Targets/" .. star):GO_GetFontString()
            label.text = grouped(target)
            label:SetTextColor(star <= lit and LIT or UNLIT)
        end
    end
end

-- The first star that the score did not reach, and the points that it wanted.
local function firstMissed(result)
    for star = result.stars + 1, math.min(#result.targets, MOST_STARS) do
        if result.targets[star] > result.score then
            return star, result.targets[star] - result.score
        end
    end
end

local function showScore(self, score)
    kit.SetValue(self, "Window/Score", grouped(score))
end

-- The score rises from what was played to the whole, by the bonus.
local function countBonus(self, result)
    if result.bonus <= 0 then
        return
    end
    local elapsed = 0
    self.counting = Timer.EveryFrame(function(step)
        elapsed = elapsed + step
        local share = math.min(elapsed / COUNT_SECONDS, 1)
        showScore(self, result.score - result.bonus + math.floor(result.bonus * share + 0.5))
        return share < 1
    end, self.gameObject)
end

-- The end of the show, by a tap or in its time: the stars stop flying and stand in their slots.
local function finish(self, result)
    if self.finished then
        return
    end
    self.finished = true
    self.timer:Stop()
    if self.counting then
        self.counting:Stop()
    end
    showScore(self, result.score)
    showTargets(self, result, result.stars)
    local stars = kit.Find(self, "Window/Stars")
    stars.GO_active = false
    stars.GO_active = true
    for slot = 1, result.stars do
        kit.Find(self, "Window/Stars/" .. slot):GO_GetVexilLazyTexture():SetTexture(WON_STAR)
    end
    showReward(self, result.reward)
end

function OnOpen(self, result)
    result.targets, result.bonus = result.targets or {}, result.bonus or 0
    local hasNext = BubbleGlobal.IsValidLevel(result.level + 1)
    kit.SetText(self, "Window/Head/Title", "puzzle.WON", result.level)
    showScore(self, result.score - result.bonus)
    showTargets(self, result, 0)
    kit.SetActive(self, "Window/Bonus", result.bonus > 0)
    -- Without the line of the bonus, the score and the best share the plate.
    if result.bonus <= 0 then
        kit.Find(self, "Window/Score"):GO_SetPosition(0, ALONE_SCORE_Y)
        kit.Find(self, "Window/Best"):GO_SetPosition(0, ALONE_BEST_Y)
    end
    kit.SetText(self, "Window/Bonus", "puzzle.CLEAR-BONUS", grouped(result.bonus))
    local missed, wanted = firstMissed(result)
    kit.SetActive(self, "Window/Missed", missed ~= nil)
    if missed then
        kit.SetText(self, "Window/Missed", "puzzle.MORE-FOR-" .. missed, grouped(wanted))
    end
    -- Without that line, the reward stands in the middle of the room that is left.
    kit.Find(self, "Window/Reward"):GO_SetPosition(0, missed and REWARD_Y or ALONE_Y)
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
            countBonus(self, result)
        end
    end, self.gameObject)
    for star = 1, result.stars do
        Timer.After(STARS_DELAY + SECONDS_PER_STAR * star, function()
            if not self.finished then
                showTargets(self, result, star)
            end
        end, self.gameObject)
    end
    self.timer = Timer.After(STARS_DELAY + SECONDS_PER_STAR * result.stars, function()
        finish(self, result)
    end, self.gameObject)
end

OnBack = screen.Leave
