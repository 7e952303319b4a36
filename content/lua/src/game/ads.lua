-- Advertisements: videos that the player chooses to watch for a reward, and now and then one between levels.

local purchases = Import("game.purchases")

local INTERSTITIAL, VIDEO = 1, 2
local NONE, LOADED = 0, 2
local CLOSED, EARNED = "SCENE_VIDEOMUSIC_VERBOSE", "ADMOB_REWARD_GET"
local BREAKS_PER_AD = 4

local statuses
-- A video is playing, and what its viewer is to get.
local watching, onEarned
local breaks = 0

local function start()
    statuses = {}
    Quorril.AdMobInstall(function(kind, status)
        statuses[kind] = status
    end)
    local units = Launch.adUnits
    Quorril.AdMobReset(units.app, units.banner, units.interstitial, units.reward, Quorril.CONST.GetTestADS())
end

local function isLoaded(kind)
    return statuses ~= nil and statuses[kind] == LOADED
end

local function load(kind, request)
    if not statuses then
        start()
    end
    if not isLoaded(kind) then
        request()
    end
end

-- An ad is shown once.
local function show(kind, present)
    if not isLoaded(kind) then
        return false
    end
    statuses[kind] = NONE
    Quorril.AdMobSetStatus(kind, NONE)
    present()
    return true
end

-- Fetches a video, which takes a moment and may fail.
function Prepare()
    load(VIDEO, Quorril.AdMobRequestRewardBasedVideo)
end

function HasVideo()
    return isLoaded(VIDEO)
end

-- False when there is none. `reward` is called if the player watches it to the end.
function Watch(reward)
    if not HasVideo() then
        return false
    end
    watching, onEarned = true, reward
    return show(VIDEO, Quorril.AdMobShowRewardBasedVideo)
end

-- The ad is fetched one break ahead.
function TakeBreak()
    if purchases.OwnsNoAds() then
        return
    end
    breaks = breaks + 1
    if breaks % BREAKS_PER_AD == BREAKS_PER_AD - 1 then
        load(INTERSTITIAL, Quorril.AdMobRequestInterstitial)
    elseif breaks % BREAKS_PER_AD == 0 then
        show(INTERSTITIAL, Quorril.AdMobShowInterstitial)
    end
end

function OnLoad(self)
    self.Component:RegisterEvent(CLOSED)
    self.Component:RegisterEvent(EARNED)
end

-- Only a video that Watch has started is any concern here.
function OnEvent(_, event)
    if event == CLOSED and watching then
        watching = false
        Prepare()
    elseif event == EARNED and onEarned then
        local reward = onEarned
        onEarned = nil
        Quorril.AdMobClearReward()
        reward()
    end
end
